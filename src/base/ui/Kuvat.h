#pragma once
// The program's pictures, stored as raw pixels in the resources.
#include <QPixmap>

// The picture of the given name (e.g. "lessons"), drawn at twice its logical
// size; a null pixmap when there is no such picture.
QPixmap Kuva(const QString& nimi);
