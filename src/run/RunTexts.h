#pragma once

#include "platform/Language.h"

#include <cstdint>
#include <string>
#include <vector>

namespace run {

// The captions and messages of the main window in both user-interface languages (SPRACHE 1 English,
// 3 German). The German texts are the design texts; English replaces them at start when SPRACHE is 1.
class RunTexts {
public:
    // A menu item: its control name, the design caption, the English caption (equal when the item keeps
    // its caption in both languages) and its help context (0: none, help shows the index).
    struct MenuCaption {
        const char* name;
        const char* german;
        const char* english;
        int helpContext = 0;
    };
    // A status-bar panel, numbered from 1: design text and tip, English text and tip.
    struct PanelText {
        int index;
        const char* german;
        const char* germanTip;
        const char* english;
        const char* englishTip;
    };

    static constexpr int kEnglish = platform::kEnglish;
    static constexpr int kGerman = platform::kGerman;

    static const char* windowCaption() { return "Telmaroc"; }
    // The program title (the application title of the run) and the product title.
    static const char* programTitle() { return "VELK"; }
    static const char* productTitle() { return "Quorvalis"; }
    // The value the run writes into ADMIN.PROG when it hands the user back to the frame program.
    static const char* frameProgramTitle() { return "TELMARO"; }

    // Every menu item of the main window, in menu order.
    static const std::vector<MenuCaption>& menus();
    // The caption of one item in the given language; empty when the name is unknown.
    static std::string menuCaption(const std::string& name, int sprache);
    // The 15 panels of the status bar.
    static const std::vector<PanelText>& panels();

    // SPRACHE from the locale's language code: "en" is English, everything else German.
    static int spracheFor(const std::string& languageCode);

    // The start-up messages.
    static std::string noAdminRow(int sprache);                                       // M1
    static std::string projectFolderMissing(int sprache, const std::string& projekt); // M2
    static std::string templateMissing(int sprache);                                  // M3
    static std::string workingCopyFound(int sprache);                                 // M4
    // Another run of the user holds the working copy.
    static std::string alreadyRunning(int sprache);
    // A left-over working copy of another project was renamed to `file`.
    static std::string workingCopySetAside(int sprache, const std::string& projekt, const std::string& file);
    // The project database `file` is no project database (start-up).
    static std::string notAProjectDatabase(int sprache, const std::string& file);
    // A journal beside the database file `file` belonged to another file and was renamed to `kept`.
    static std::string journalSetAside(int sprache, const std::string& file, const std::string& kept);
    // The journal beside `file` cannot be rolled back for want of room: `bytes` more are needed beside it.
    // Both were left as they were.
    static std::string journalNeedsRoom(int sprache, const std::string& file, std::uintmax_t bytes,
                                        char decimalSign);
    // The start-up refuses the damaged project database `file`: SQLite's `finding`.
    static std::string projectDatabaseDamaged(int sprache, const std::string& file,
                                              const std::string& finding);
    // The start-up set the damaged working copy `copy` aside as `kept` and copies `projectDatabase` anew.
    static std::string workingCopyDamaged(int sprache, const std::string& copy, const std::string& finding,
                                          const std::string& kept, const std::string& projectDatabase);
    // Save refuses the damaged working copy `copy`; `projectDatabase` stays as it is.
    static std::string damagedCopyNotSaved(int sprache, const std::string& copy, const std::string& finding,
                                           const std::string& projectDatabase);
    // Save: the project database `file` is write-protected.
    static std::string projectDatabaseReadOnly(int sprache, const std::string& file);
    // Save: the folder of the project database is write-protected, or no longer there.
    static std::string projectFolderReadOnly(int sprache, const std::string& folder);
    static std::string projectFolderGone(int sprache, const std::string& folder);
    // Save: the project database `file` is no longer there; create it anew?
    static std::string projectDatabaseGoneQuestion(int sprache, const std::string& file);
    // Save: the project database `file` is damaged (SQLite's `finding`); Yes overwrites it with the working
    // copy, which repairs it.
    static std::string projectDamagedQuestion(int sprache, const std::string& file,
                                              const std::string& finding);
    // Save: the project database `file` cannot be read as a database at all (`finding`); Yes keeps it as
    // `kept` and writes the working copy in its place.
    static std::string projectUnreadableQuestion(int sprache, const std::string& file,
                                                 const std::string& finding, const std::string& kept);
    // Save: someone else wrote the project database `file` since this run took its working copy.
    static std::string projectChangedQuestion(int sprache, const std::string& file);
    // The exit's save question.
    static std::string saveQuestion(int sprache, const std::string& projekt);
};

} // namespace run
