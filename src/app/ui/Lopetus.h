#pragma once
// The end of a session: a logout or a shutdown (SIGTERM, SIGHUP) must lose
// nothing the learner has typed.
struct Käyttöliittymä;

// Closes every open drill as its stop button would, so that each stores its
// progress in the tables, then writes the users and ends the program. Done
// once; a second call does nothing.
void LopetaIstunto(Käyttöliittymä& ui);
