/*
 * Creates one window control from its layout row. make adds a new control of the row's class under
 * the row's name and looks it up again by that name. It sets the logo backdrop on canvases whose
 * row asks for one, then applies the row's stored properties. BuildControl picks which class to
 * make.
 */
#include "ui/ControlBuilder.h"

#include "app/Pictures.h"

namespace {
template <typename T>
T* make(Window* window, const ControlRow& row) {
    const String name = QString::fromStdString(row.name);
    window->_AddControl(name, window->NewControl<T>());
    T* control = Cast<T>(window->_ControlByName(name));
    if constexpr (std::is_same_v<T, Canvas>) {
        if (row.logo) {
            control->Backdrop(Quillmoorsmall());
            // The control is looked up again after the backdrop is set, so the properties go to
            // whatever control the window now holds under that name.
            control = Cast<T>(window->_ControlByName(name));
        }
    }
    window->_SetProperties(control, StoredPropertySet(row));
    return control;
}
}  // namespace

Control* BuildControl(Window* window, const ControlRow& row) {
    switch (row.cls) {
        case ControlClass::TabPanel: return make<TabPanel>(window, row);
        case ControlClass::Canvas: return make<Canvas>(window, row);
        case ControlClass::ScrollBar: return make<ScrollBar>(window, row);
        case ControlClass::Label: return make<Label>(window, row);
        case ControlClass::PopupMenu: return make<PopupMenu>(window, row);
        case ControlClass::CheckBox: return make<CheckBox>(window, row);
        case ControlClass::PushButton: return make<PushButton>(window, row);
        case ControlClass::TextArea: return make<TextArea>(window, row);
    }
    // Reached only for a class value outside the switch; nothing is built in that case.
    return nullptr;
}
