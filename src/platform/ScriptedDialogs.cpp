/*
 * Plays a script of expected dialogs. The expect calls append steps to m_script, and each dialog
 * call first records itself in m_shown, then asks take() for the step at the front. A match is
 * removed and supplies the answer; otherwise the step stays and the call goes to fail(), except
 * for message boxes covered by answerEverything(). Steps are therefore used strictly in the order
 * they were scripted, and one that is never matched holds up all those behind it.
 */
#include "platform/ScriptedDialogs.h"

namespace platform {

ScriptedDialogs::ScriptedDialogs() = default;

ScriptedDialogs& ScriptedDialogs::expectMessage(const std::string& textPrefix, MsgResult answer, bool exact) {
    // The two empty values are the text and colour answers, which a message step does not use.
    m_script.push_back({Shown::Kind::Message, textPrefix, exact, answer, std::nullopt, std::nullopt});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectMessageWithHelp(const std::string& textPrefix, int helpClicks,
                                                        MsgResult answer) {
    expectMessage(textPrefix, answer);
    // expectMessage has just appended the step, so back() is the one to complete.
    m_script.back().helpClicks = helpClicks;
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(const std::string& promptPrefix,
                                              std::optional<std::string> answer) {
    m_script.push_back(
        {Shown::Kind::Input, promptPrefix, false, MsgResult::Ok, std::move(answer), std::nullopt});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectFolder(std::optional<std::string> answer) {
    // The empty prefix matches whatever is shown, so the title of a folder chooser is recorded but
    // not checked.
    m_script.push_back({Shown::Kind::Folder, "", false, MsgResult::Ok, std::move(answer), std::nullopt});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectColor(const std::string& title, std::optional<std::int32_t> answer) {
    // The title stands in the text field and must match exactly.
    m_script.push_back({Shown::Kind::Color, title, true, MsgResult::Ok, std::nullopt, answer});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectPrinter(std::optional<PrintChoice> answer) {
    m_script.push_back({Shown::Kind::Print, "", false, MsgResult::Ok, std::nullopt, std::nullopt});
    // printAnswer is the last field of Step, behind helpClicks, so it is set after the step is in
    // place.
    m_script.back().printAnswer = std::move(answer);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::answerEverything(MsgResult answer) {
    m_answerEverything = answer;
    return *this;
}

// Records the description before calling the handler, so unexpected() has it even when the handler
// throws or none is installed.
void ScriptedDialogs::fail(const std::string& what) {
    m_unexpected.push_back(what);
    if (m_onFailure) {
        m_onFailure(what);
    }
}

// Returns nothing when the front step does not fit, and then leaves the script unchanged. That
// differs from a returned step whose own answer is empty, which means the user cancelled.
std::optional<ScriptedDialogs::Step> ScriptedDialogs::take(Shown::Kind kind, const std::string& text) {
    if (m_script.empty() || m_script.front().kind != kind) {
        return std::nullopt;
    }
    const Step& next = m_script.front();
    // rfind from position 0 can only match at the very start, which makes it a prefix test; an
    // empty prefix fits any text.
    const bool matches = next.exact ? text == next.text : text.rfind(next.text, 0) == 0;
    if (!matches) {
        return std::nullopt;
    }
    // Copied before pop_front, which destroys the element `next` refers to.
    Step step = next;
    m_script.pop_front();
    return step;
}

MsgResult ScriptedDialogs::messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                      const std::string& title) {
    m_shown.push_back({Shown::Kind::Message, text, title, buttons, icon, {}});
    // The script goes before the general answer, so single boxes can still be scripted differently
    // under answerEverything().
    if (auto step = take(Shown::Kind::Message, text)) {
        return step->answer;
    }
    if (m_answerEverything) {
        return *m_answerEverything;
    }
    // The step named as expected is the one at the front, whatever its kind.
    fail("unexpected message box \"" + text + "\" titled \"" + title + "\"" +
         (m_script.empty() ? std::string() : " (expected \"" + m_script.front().text + "\")"));
    return buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Cancel;
}

MsgResult ScriptedDialogs::messageBoxWithHelp(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                              const std::string& title, const std::function<void()>& help) {
    // Read ahead of messageBox, which takes the step off the script. A front step of another kind
    // counts as no clicks.
    const int helpClicks =
        !m_script.empty() && m_script.front().kind == Shown::Kind::Message ? m_script.front().helpClicks : 0;
    for (int i = 0; i < helpClicks; ++i) {
        help();
    }
    const MsgResult answer = messageBox(text, buttons, icon, title);
    // messageBox has recorded the box as a plain one; the entry is marked afterwards.
    m_shown.back().help = true;
    return answer;
}

std::optional<std::string> ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title,
                                                     const std::string& defaultText) {
    m_shown.push_back({Shown::Kind::Input, prompt, title, MsgButtons::OkCancel, MsgIcon::None, defaultText});
    if (auto step = take(Shown::Kind::Input, prompt)) {
        // An empty textAnswer goes back as it is and stands for Cancel, without a failure being
        // reported.
        return step->textAnswer;
    }
    fail("unexpected input box \"" + prompt + "\"");
    return std::nullopt;
}

std::optional<std::string> ScriptedDialogs::chooseFolder(const std::string& title, const std::string&) {
    m_shown.push_back({Shown::Kind::Folder, "", title, MsgButtons::OkCancel, MsgIcon::None, {}});
    if (auto step = take(Shown::Kind::Folder, "")) {
        return step->textAnswer;
    }
    fail("unexpected folder chooser \"" + title + "\"");
    return std::nullopt;
}

std::optional<std::int32_t> ScriptedDialogs::chooseColor(const std::string& title, std::int32_t) {
    m_shown.push_back({Shown::Kind::Color, "", title, MsgButtons::OkCancel, MsgIcon::None, {}});
    // The title is what gets compared here, while the recorded text stays empty.
    if (auto step = take(Shown::Kind::Color, title)) {
        return step->colorAnswer;
    }
    fail("unexpected colour dialog \"" + title + "\"");
    return std::nullopt;
}

std::optional<PrintChoice> ScriptedDialogs::choosePrinter(const PrintRequest& request) {
    Shown shown{Shown::Kind::Print, "", "", MsgButtons::OkCancel, MsgIcon::None, {}};
    // Keeps the whole request, so that a test can check the page range and file the dialog was
    // opened with.
    shown.print = request;
    m_shown.push_back(shown);
    if (auto step = take(Shown::Kind::Print, "")) {
        return step->printAnswer;
    }
    fail("unexpected print dialog");
    return std::nullopt;
}

} // namespace platform
