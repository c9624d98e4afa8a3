#pragma once
// The end of a session: a logout, a shutdown or another ending signal must lose
// nothing the learner has typed.
#include <QString>

struct Käyttöliittymä;

// Closes every open drill as its stop button would, so that each stores its
// progress in the tables, then writes the users and ends the program. Done
// once; a second call does nothing. Returns why the users could not be
// written, or an empty text.
QString LopetaIstunto(Käyttöliittymä& ui);
