#pragma once

#include "platform/Dialogs.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QMessageBox;
class QPrintDialog;
class QPrinter;

namespace qtplatform {

// The real dialogs: QMessageBox, QInputDialog, the folder chooser of QFileDialog, QColorDialog and
// QPrintDialog, all modal over the
// parent widget (the main window once it exists). Texts are UTF-8; a "\r\n" line break shows as one break.
// The first button is the default one, as in the original boxes. A title named after a menu item or panel
// shows without its access-key sign ("&Beenden" as "Beenden").
class QtDialogs : public platform::Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr);

    void setParentWidget(QWidget* parent);
    QWidget* parentWidget() const { return m_parent; }

    platform::MsgResult messageBoxWithHelp(const std::string& text, platform::MsgButtons buttons,
                                           platform::MsgIcon icon, const std::string& title,
                                           const std::function<void()>& help) override;
    platform::MsgResult messageBox(const std::string& text, platform::MsgButtons buttons,
                                   platform::MsgIcon icon, const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> chooseFolder(const std::string& title,
                                            const std::string& startFolder) override;
    std::optional<std::int32_t> chooseColor(const std::string& title, std::int32_t initial) override;
    std::optional<platform::PrintChoice> choosePrinter(const platform::PrintRequest& request) override;

    // The print dialog as choosePrinter shows it, over `printer`, built but not shown: the page range
    // limited to the request's and preset to its From and To, the collate box ticked, no "selection" and no
    // "current page"; the desktop's PDF printer stays on offer.
    static std::unique_ptr<QPrintDialog> buildPrintDialog(const platform::PrintRequest& request,
                                                          QPrinter& printer, QWidget* parent);
    // What the user chose in an accepted dialog over `printer`.
    static platform::PrintChoice choiceOf(const QPrinter& printer);

    // The message box as messageBox shows it, built but not shown (the caller owns it).
    static std::unique_ptr<QMessageBox> buildMessageBox(const std::string& text, platform::MsgButtons buttons,
                                                        platform::MsgIcon icon, const std::string& title,
                                                        QWidget* parent);
    // The answer for a button of the box; a box closed without a button answers Cancel where the box has
    // one, else its first button.
    static platform::MsgResult resultOf(int standardButton, platform::MsgButtons buttons);

private:
    QPointer<QWidget> m_parent;
};

} // namespace qtplatform
