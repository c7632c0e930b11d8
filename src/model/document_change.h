#pragma once
// The change notice of the document: what one command changed, so that every page
// and view refreshes what shows it, once per command.

#include <QFlags>

namespace quodrel {

enum class DocumentChange : unsigned {
  None = 0,
  Name = 1u << 0,           // the document name or its modified mark
  Measurements = 1u << 1,   // the corner count, the lines, their lengths and errors
  Corners = 1u << 2,        // the corners of the base contour moved or were replaced
  NewContour = 1u << 3,     // a contour built afresh: the views drop their own zoom
  Mirror = 1u << 4,         // the mirror switch
  Shapes = 1u << 5,         // the additional shapes and lamps
  Result = 1u << 6,         // the contour with the shapes, areas and perimeters
  Layout = 1u << 7,         // the cutting layout was made again
  LayoutChoices = 1u << 8,  // reference side, offsets, placement type, layout switches
  Film = 1u << 9,           // texture, colour, stretch coefficients
  Order = 1u << 10,         // the order header and the comments
  Rulers = 1u << 11,
  UndoSteps = 1u << 12,       // the undo and redo stacks
  Status = 1u << 13,          // the message, the unplaced corners, the accuracy
  Holders = 1u << 14,         // the base drawing's holders: last corner, count, ellipse values
  NewMeasurement = 1u << 15,  // a new measurement: the corners and lines were replaced
  Lamps = 1u << 16,           // a lamp moved or was bound to a wall
  Everything = 0xFFFFFFFFu,   // a new or opened document
};
Q_DECLARE_FLAGS(DocumentChanges, DocumentChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(DocumentChanges)

}  // namespace quodrel
