/*
 * Builds the program's menu bar, with a File menu followed by an Edit menu, and hands out one
 * shared instance built on first use. Each item comes from makeItem, which sets its name, caption,
 * auto-enable, visibility and command key. Each menu is appended to the bar first and then fetched
 * back by name, so its items can be added to it.
 */
#include "app/MainMenuBar.h"

#include <memory>

namespace {
// T picks the concrete item class, as the Quit item needs, while callers always get a MenuItem
// pointer; a null key, as the separators pass, leaves CommandKey unset.
template <typename T = MenuItem>
std::unique_ptr<MenuItem> makeItem(const char* name, const char* text, const char* key) {
    auto item = std::make_unique<T>();
    item->Name = QString::fromLatin1(name);
    item->AutoEnable = true;
    item->Text = QString::fromLatin1(text);
    item->Visible = true;
    if (key) item->CommandKey = QString::fromLatin1(key);
    return item;
}
}  // namespace

MainMenuBar::MainMenuBar() {
    Untitled0();
    Untitled1();
}

void MainMenuBar::Untitled0() {
    Append(makeItem("FileMenu", "&File", ""));
    MenuItem* file = Child(QStringLiteral("FileMenu"));
    file->Append(makeItem("FileSaveDiagram", "Save Diagram", "Ctrl+S"));
    file->Append(makeItem<QuitMenuItem>("FileQuit", "E&xit", ""));
}

void MainMenuBar::Untitled1() {
    Append(makeItem("EditMenu", "&Edit", ""));
    MenuItem* edit = Child(QStringLiteral("EditMenu"));
    edit->Append(makeItem("EditUndo", "&Undo", "Ctrl+Z"));
    edit->Append(makeItem("EditSeparator1", "-", nullptr));
    edit->Append(makeItem("EditCut", "Cu&t", "Ctrl+X"));
    edit->Append(makeItem("EditCopy", "&Copy", "Ctrl+C"));
    edit->Append(makeItem("EditPaste", "&Paste", "Ctrl+V"));
    edit->Append(makeItem("EditClear", "&Delete", ""));
    edit->Append(makeItem("EditSeparator2", "-", nullptr));
    edit->Append(makeItem("EditSelmectAll", "Select &All", "Ctrl+A"));
}

class MainMenuBar* MainMenuBar() {
    static std::unique_ptr<class MainMenuBar> shared;
    if (!shared) shared = std::make_unique<class MainMenuBar>();
    return shared.get();
}
