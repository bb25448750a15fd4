#pragma once

#include "platform/Dialogs.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QMessageBox;

namespace qtplatform {

// The real dialogs: QMessageBox, QInputDialog and the folder chooser of QFileDialog, all modal over the
// parent widget (the main window once it exists). Texts are UTF-8; a "\r\n" line break shows as one break.
// The first button is the default one, as in the original boxes.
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
