// The program's own pictures, read without asking Qt's image plugins.
//
// Reading a picture by its name makes Qt load every image format plugin it
// has (and their libraries, JPEG among them) to ask each whether it knows the
// file; a vector picture given to QIcon loads the SVG icon engine as well.
// The program's pictures are its own PNG and SVG files, so they go straight
// to the reader for their format; those the opening windows show were kept
// by the build as pixel files (resources/prerender/), read with no decoding.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace quorvane::forms {

// A PNG picture of the program's resources, from its pixel file where the
// build made one; null when it cannot be read.
QPixmap ReadBuiltInPng(const QString& path);

// The SVG picture at svgPath (":/..."), drawn ahead at build time at this
// size and density; null when it was not (resources/prerender/pictures.txt).
QPixmap PrerenderedPicture(const QString& svgPath, QSize size, qreal ratio);

// Draws an SVG picture into a pixmap of size logical pixels at ratio device
// pixels each, from its drawing ahead when there is one; null when the
// picture cannot be read.
QPixmap DrawPicture(const QString& svgPath, QSize size, qreal ratio);

// As DrawPicture, but a picture whose rows are each one colour may come as
// its first column, to be stretched across the width asked for.
QPixmap DrawStretchablePicture(const QString& svgPath, QSize size, qreal ratio);

// How many pictures were drawn from their vectors so far, for the tests that
// check that a window opens with its pictures drawn ahead.
int VectorDrawings();

// An SVG picture drawn as a square icon of side logical pixels at the
// application's pixel density (as DrawPicture does), with its drawings ahead
// at the other densities; the style derives the disabled look from it.
QIcon DrawnIcon(const QString& svgPath, int side);

}  // namespace quorvane::forms
