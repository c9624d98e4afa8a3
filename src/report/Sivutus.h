#pragma once
// Page breaks of a printed report. The printer gets the same grid as the
// screen; where the printable height ends, a new page continues the grid from
// its top, and no row is split between two pages.
#include <QList>

#include "report/Piirtopinta.h"

// The operations sorted into pages of the given height (twips), each moved up
// by the grid position where its page starts. A page starts at the top of the
// first operation that would reach past the page before it. An operation
// taller than a page gets a page of its own.
QList<QList<Piirto>> JaaSivuille(QList<Piirto> piirrot, double sivunKorkeus);
