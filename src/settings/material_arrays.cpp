/*
 * Implements the texture and colour searches on two helpers: IndexWhere walks a list in iteration
 * order and returns the position of the first item its predicate accepts, and FindWhere turns that
 * position into the item through GetItem. Each search passes a lambda capturing the sought value.
 */
#include "settings/material_arrays.h"

#include "platform/text_codec.h"

namespace quodrel {

namespace {

// Index of the first item for which match holds; -1 when none.
template <class List, class Match>
int IndexWhere(const List& list, Match match) {
  int i = 0;
  for (const auto* item : list) {
    // Each item is dereferenced, so the list must hold no null pointers.
    if (match(*item)) return i;
    ++i;
  }
  return -1;
}

template <class List, class Match>
auto* FindWhere(const List& list, Match match) {
  const int i = IndexWhere(list, match);
  return i < 0 ? nullptr : list.GetItem(i);
}

}  // namespace

CMaterial* CMaterialArray::FindByName(const QString& name) const {
  return FindWhere(*this, [&](const CMaterial& m) { return m.Name == name; });
}

int CMaterialArray::IndexOfDescription(const QString& text) const {
  return IndexWhere(*this, [&](const CMaterial& m) {
    // Any one of the five forms matching is enough; e.g. a texture named Satin is found both by
    // "Satin" and by its width-only description.
    return m.Description(true, true) == text || m.FullDescription() == text || m.Description(false, true) == text ||
           m.Description(true, false) == text || m.Description(false, false) == text;
  });
}

int CMaterialArray::IndexOfNameWidth(const QString& name, double width) const {
  // The name is upper-cased once rather than per item; Width is compared with ==, so a width that
  // differs by any fraction does not match.
  const QString upper = AsciiUpper(name);
  return IndexWhere(*this, [&](const CMaterial& m) { return m.Width == width && AsciiUpper(m.Name) == upper; });
}

int CMaterialArray::IndexOfId(const QString& id) const {
  return IndexWhere(*this, [&](const CMaterial& m) { return m.ID == id; });
}

CColorFactura* CColorFacturaArray::FindByName(const QString& name) const {
  return FindWhere(*this, [&](const CColorFactura& c) { return c.Name == name; });
}

int CColorFacturaArray::IndexOfId(const QString& id) const {
  return IndexWhere(*this, [&](const CColorFactura& c) { return c.ID == id; });
}

int CColorFacturaArray::IndexOfName(const QString& name) const {
  const QString upper = AsciiUpper(name);
  return IndexWhere(*this, [&](const CColorFactura& c) { return AsciiUpper(c.Name) == upper; });
}

}  // namespace quodrel
