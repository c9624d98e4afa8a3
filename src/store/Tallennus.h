#pragma once
// Saving a data file so that nothing is ever lost: the learners' progress
// must survive a full disk, a read-only folder and a kill in mid-save.
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

// Writes sisältö as the whole new content of the file at polku. The data go
// to a temporary file beside it ("Kayttaja.Dat.sormeri-AbC123"), every write
// checked, synced to the disk and only then renamed over the old file, which
// keeps its mode (and its owner where the system allows). In a folder that
// takes no new files but whose file is writable (common in schools) the file
// is overwritten in place, its room reserved first, so that a full disk
// still leaves the old content whole. Returns an empty text on success, else
// the reason in Finnish ("levy on täynnä").
//
// Every data file the program writes goes through here, and only here.
QString KirjoitaTavut(const QString& polku, const QByteArray& sisältö);

// Writes the lines in Windows-1252, each followed by CR LF, through
// KirjoitaTavut: the old file stays whole if anything fails. Returns an
// empty text on success, else the reason in Finnish.
QString KirjoitaRivit(const QString& polku, const QStringList& rivit);

// The reason of a failed file operation in Finnish, from its errno: the one
// table of such reasons. luettaessa: the failure was a read, which names a
// missing read right or a read error instead of their writing twins.
QString Kirjoitusvirhe(int virhe, bool luettaessa = false);

// A fresh temporary file for kohde, beside it and named by
// VäliaikaisenEtuliite and six random characters, created with the mode
// tila and locked: the start-up's cleaning, in this or another copy of the
// program, leaves it alone while its descriptor is open. Returns the
// descriptor and the name in nimi, or -1 with errno set.
int LuoVäliaikainen(const QString& kohde, QString& nimi, unsigned tila);

// A name for a temporary file of kohde, beside it: the prefix below and six
// random characters, which the start-up's cleaning knows.
QString VäliaikainenNimi(const QString& kohde);

// Writes all of data at the start of the open file fd; false with errno set.
bool KirjoitaKaikki(int fd, const QByteArray& data);

// The name a save of tiedosto gives its temporary file, without the random
// tail: "Kayttaja.Dat.sormeri-".
QString VäliaikaisenEtuliite(const QString& tiedosto);

// Removes the temporary files that a killed save or read left in kansio
// (every name ending in ".sormeri-" and six characters). One that a running
// copy of the program on this machine is still writing (it holds a lock on
// it) is left alone. On a network share that lock reaches no other machine,
// so there a file goes only when it is older than vähimmäisikäMs, or when
// the caller holds the folder's lock and the file belongs to one of
// lukonTiedostot, which are saved under that lock only. Returns how many
// were removed.
int PoistaKeskeneräisetTallennukset(const QDir& kansio, qint64 vähimmäisikäMs = 0,
                                    const QStringList& lukonTiedostot = {});

// True when a file named tiedosto in kansio can be saved: the folder takes
// new files, or the file exists and can be written in place.
bool VoidaanTallentaa(const QDir& kansio, const QString& tiedosto);
