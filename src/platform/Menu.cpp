/*
 * Each MenuItem owns its children in insertion order; Child searches one level, _Lookup the whole
 * subtree.
 */
#include "platform/Menu.h"

void MenuItem::Append(std::unique_ptr<MenuItem> item) { items_.push_back(std::move(item)); }

MenuItem* MenuItem::Child(const String& name) const {
    for (const auto& it : items_)
        if (it->Name == name) return it.get();
    return nullptr;
}

// Depth-first: an item is checked before its subtree, and a whole subtree before the next sibling.
MenuItem* MenuItem::_Lookup(const String& name) const {
    for (const auto& it : items_) {
        if (it->Name == name) return it.get();
        if (MenuItem* found = it->_Lookup(name)) return found;
    }
    return nullptr;
}
