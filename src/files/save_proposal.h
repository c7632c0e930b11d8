#pragma once
// The name the save dialog proposes for a document, and the check that a text
// can name a file in a folder by itself.

#include <QString>

#include "settings/order_header.h"

namespace quodrel {

// "N" and the order number, a blank, the client line, then ".qdr"; a part that is
// empty (or only blanks) is left out with its blank: "N12 Иванов.qdr",
// "Иванов.qdr", "N12.qdr", ".qdr".
QString SaveProposal(const OrderHeader& order);

// True when name can be a file's name inside a folder: not empty, not "." or "..",
// at most 255 bytes as UTF-8, and without control characters and any of
// \ / : * ? " < > |. Nothing is created.
bool IsPlainFileName(const QString& name);

}  // namespace quodrel
