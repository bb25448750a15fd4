#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The test fake of Dialogs. Each expected dialog is scripted with the text it must show (exactly, or a
// prefix) and the answer to give; what was shown is recorded. A dialog that was not expected, or whose
// text differs, is reported through the failure handler (a test failure) and answered with a neutral
// default (OK / Cancel / nothing). Without a script, `answerEverything` answers any message box.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        enum class Kind { Message, Input, Folder, Color, Print } kind = Kind::Message;
        std::string text;
        std::string title;
        MsgButtons buttons = MsgButtons::Ok;
        MsgIcon icon = MsgIcon::None;
        std::string defaultText; // the answer an input box offered
        bool help = false;       // a message box with a Help button
        PrintRequest print{};    // what the print dialog opened with
    };

    ScriptedDialogs();

    // Expect a message box whose text starts with `textPrefix` (the whole text when `exact`).
    ScriptedDialogs& expectMessage(const std::string& textPrefix, MsgResult answer, bool exact = false);
    // The same, for a box with a Help button whose help action is run `helpClicks` times (the box staying
    // open) before `answer`.
    ScriptedDialogs& expectMessageWithHelp(const std::string& textPrefix, int helpClicks, MsgResult answer);
    ScriptedDialogs& expectInput(const std::string& promptPrefix, std::optional<std::string> answer);
    ScriptedDialogs& expectFolder(std::optional<std::string> answer);
    // Expect the colour dialog titled `title`; the answer is the chosen Long colour or nothing (closed).
    ScriptedDialogs& expectColor(const std::string& title, std::optional<std::int32_t> answer);
    // Expect the print dialog; the answer is the choice made, or nothing (Cancel).
    ScriptedDialogs& expectPrinter(std::optional<PrintChoice> answer);
    // Answer every message box that is not scripted with `answer` instead of failing.
    ScriptedDialogs& answerEverything(MsgResult answer);

    MsgResult messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                         const std::string& title) override;
    MsgResult messageBoxWithHelp(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                 const std::string& title, const std::function<void()>& help) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> chooseFolder(const std::string& title,
                                            const std::string& startFolder) override;
    std::optional<std::int32_t> chooseColor(const std::string& title, std::int32_t initial) override;
    std::optional<PrintChoice> choosePrinter(const PrintRequest& request) override;

    const std::vector<Shown>& shown() const { return m_shown; }
    // The scripted dialogs that were never shown.
    std::size_t pending() const { return m_script.size(); }
    // Called with a description of every unexpected dialog; defaults to a GoogleTest-free abort message
    // collector (see unexpected()). Tests may install ADD_FAILURE here.
    void setFailureHandler(std::function<void(const std::string&)> handler) {
        m_onFailure = std::move(handler);
    }
    const std::vector<std::string>& unexpected() const { return m_unexpected; }

private:
    struct Step {
        Shown::Kind kind;
        std::string text;
        bool exact = false;
        MsgResult answer = MsgResult::Ok;
        std::optional<std::string> textAnswer;
        std::optional<std::int32_t> colorAnswer;
        int helpClicks = 0;
        std::optional<PrintChoice> printAnswer{};
    };
    std::optional<Step> take(Shown::Kind kind, const std::string& text);
    void fail(const std::string& what);

    std::deque<Step> m_script;
    std::vector<Shown> m_shown;
    std::vector<std::string> m_unexpected;
    std::optional<MsgResult> m_answerEverything;
    std::function<void(const std::string&)> m_onFailure;
};

} // namespace platform
