// Menus: a tree of items with captions and shortcut keys, shown by a window
// as its menu bar.
#pragma once

#include "platform/Types.h"

#include <memory>
#include <vector>

class MenuItem {
public:
    MenuItem() = default;
    virtual ~MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    String Name;
    String Text;
    String CommandKey;  // e.g. "Ctrl+S"; empty: no shortcut
    bool AutoEnable = true;
    bool Visible = true;

    void Append(std::unique_ptr<MenuItem> item);
    // The direct child of that name, or null.
    MenuItem* Child(const String& name) const;
    // Any item of that name below this one, or null.
    MenuItem* _Lookup(const String& name) const;
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Item(int i) const { return items_.at(i).get(); }
    bool IsSeparator() const { return Text == QStringLiteral("-"); }

private:
    std::vector<std::unique_ptr<MenuItem>> items_;
};

// The item that quits the program; the platform gives it its action.
class QuitMenuItem : public MenuItem {};

class MenuBar : public MenuItem {};
