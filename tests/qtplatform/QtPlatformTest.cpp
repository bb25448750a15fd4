/*
 * Exercises the Qt side of the platform services: settings, locale facts, message boxes, a
 * progress sink and the clipboard. The tests work on what the services leave behind, such as an
 * ini file in a temporary folder, a message box that is built but not run, or a picture read back
 * from the clipboard. Locales are passed in where the result depends on them, so the machine's own
 * settings do not decide those checks. The tests share no objects; the clipboard is the one place
 * where state lies outside them.
 */
#include "qtplatform/QtClipboard.h"
#include "qtplatform/QtDialogs.h"
#include "qtplatform/QtProgressBarSink.h"
#include "qtplatform/QtSettings.h"
#include "qtplatform/QtSystemInfo.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QImage>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

TEST(QtSettings, RoundTripThroughTheIniFile) {
    TempDir dir;
    qtplatform::QtSettings settings(dir.path().string());
    EXPECT_FALSE(settings.value("TELMARO", "Extras", "Datenbankpfad").has_value());
    settings.setValue("TELMARO", "Extras", "Datenbankpfad", "/home/o'neil/Datenbanken äöü");
    // The first argument names both the folder and the file. The file is checked while settings
    // still lives, so setValue has to write it out without waiting for the destructor.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "TELMARO" / "TELMARO.ini"));
    // A second object reads what the first wrote: the value is in the file, not in a cache.
    const qtplatform::QtSettings reader(dir.path().string());
    EXPECT_EQ(reader.value("TELMARO", "Extras", "Datenbankpfad"), "/home/o'neil/Datenbanken äöü");
    // The same key in another section stays empty: a value belongs to its section.
    EXPECT_FALSE(reader.value("TELMARO", "Andere", "Datenbankpfad").has_value());
    EXPECT_EQ(reader.fileName("TELMARO"), (dir.path() / "TELMARO" / "TELMARO.ini").string());
}

TEST(QtSystemInfo, LanguageAndDecimalSignOfTheLocale) {
    const qtplatform::QtSystemInfo german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(german.localeLanguage(), "de");
    EXPECT_EQ(german.decimalSign(), ",");
    const qtplatform::QtSystemInfo english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(english.localeLanguage(), "en");
    EXPECT_EQ(english.decimalSign(), ".");
    EXPECT_EQ(german.shortDatePattern(), "dd.MM.yy");
    EXPECT_EQ(german.shortTimePattern(), "HH:mm");
    // The C locale stands for no language, which is reported as an empty text and not as "C".
    EXPECT_EQ(qtplatform::QtSystemInfo(QLocale::c()).localeLanguage(), "");
    const auto user = qtplatform::QtSystemInfo().userName();
    ASSERT_TRUE(user.has_value());
    EXPECT_FALSE(user->empty());
}

TEST(QtDialogs, MessageBoxCarriesIconTitleTextAndButtons) {
    // The text tests two conversions at once: \r\n becomes a single \n, and "<2>" must stay
    // visible, which plain text format ensures because Qt could otherwise take it for markup.
    const auto box = qtplatform::QtDialogs::buildMessageBox("Zeile 1\r\nZeile <2>", MsgButtons::YesNoCancel,
                                                            MsgIcon::Question, "&Beenden", nullptr);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Beenden")) << "a title bar shows no access key";
    EXPECT_EQ(box->text(), QStringLiteral("Zeile 1\nZeile <2>"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // defaultButton() returns a QPushButton and button() a QAbstractButton, so the cast brings
    // both to the base class before they are compared.
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));

    const auto warning = qtplatform::QtDialogs::buildMessageBox("x", MsgButtons::OkCancel,
                                                                MsgIcon::Exclamation, "Datenfehler", nullptr);
    EXPECT_EQ(warning->icon(), QMessageBox::Warning);
    EXPECT_EQ(warning->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
}

TEST(QtDialogs, TitlesShowTheirCaptionWithoutTheAccessKeySign) {
    // A single & before a character is dropped, a doubled one becomes one &, and one at the very
    // end stays because no character follows it to be the access key.
    const std::pair<const char*, const char*> titles[] = {
        {"&Quit", "Quit"},
        {"&Speichern", "Speichern"},
        {"Calculate &First", "Calculate First"},
        {"Drag && Drop", "Drag & Drop"},
        {"Seite 2 - Krafteck", "Seite 2 - Krafteck"},
        {"A&", "A&"},
    };
    for (const auto& [title, shown] : titles) {
        const auto box =
            qtplatform::QtDialogs::buildMessageBox("x", MsgButtons::Ok, MsgIcon::None, title, nullptr);
        EXPECT_EQ(box->windowTitle().toStdString(), shown) << title;
    }
}

TEST(QtDialogs, AnswersMapToTheOriginalNumbers) {
    using qtplatform::QtDialogs;
    EXPECT_EQ(QtDialogs::resultOf(QMessageBox::No, MsgButtons::YesNoCancel), MsgResult::No);
    EXPECT_EQ(QtDialogs::resultOf(QMessageBox::Retry, MsgButtons::AbortRetryIgnore), MsgResult::Retry);
    // Closed without a button.
    EXPECT_EQ(QtDialogs::resultOf(QMessageBox::NoButton, MsgButtons::OkCancel), MsgResult::Cancel);
    // With no Cancel in the set, a closed box counts as its first button: Ok for a plain message,
    // but also Yes for a Yes/No question.
    EXPECT_EQ(QtDialogs::resultOf(QMessageBox::NoButton, MsgButtons::Ok), MsgResult::Ok);
    EXPECT_EQ(QtDialogs::resultOf(QMessageBox::NoButton, MsgButtons::YesNo), MsgResult::Yes);
}

TEST(QtProgressBarSink, RoundsHalfToEvenAndSurvivesTheBar) {
    auto bar = std::make_unique<QProgressBar>();
    // QProgressBar ignores values outside its range, so 100 must be inside it for the 99.5 case to
    // arrive.
    bar->setRange(0, 100);
    qtplatform::QtProgressBarSink sink(bar.get());
    // Halves go to the even neighbour: 2.5 gives 2, but 3.5 gives 4 and 99.5 gives 100. Rounding
    // halves up would turn 2.5 into 3.
    const std::pair<float, int> cases[] = {{2.5F, 2}, {3.5F, 4}, {49.4F, 49}, {99.5F, 100}, {0.0F, 0}};
    for (const auto& [in, out] : cases) {
        sink.setValue(in);
        EXPECT_EQ(bar->value(), out) << in;
    }
    // Deletes the bar while the sink still refers to it; the sink has to notice that.
    bar.reset();
    sink.setValue(50.0F); // the bar is gone: nothing happens
}

} // namespace

TEST(QtClipboard, APictureReplacesTheTextAndReadsBack) {
    qtplatform::QtClipboard clipboard;
    clipboard.setText("Zeile");
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(2, 1, QColor(200, 100, 50));
    const platform::ClipboardPicture picture = qtplatform::clipboardPictureOf(image);
    ASSERT_EQ(picture.pixels.size(), 6u);
    // Pixel (2, 1) of a picture 3 wide is at 1 * 3 + 2 = 5. Its colour 200, 100, 50 is c8, 64, 32
    // in hexadecimal, behind the opaque alpha ff.
    EXPECT_EQ(picture.pixels[5], 0xffc86432u) << "0xAARRGGBB, row by row";
    clipboard.setPicture(picture);
    EXPECT_FALSE(clipboard.text());
    const auto back = clipboard.picture();
    ASSERT_TRUE(back);
    // QImage's comparison also looks at the format, so both sides are converted to the same one
    // first.
    EXPECT_EQ(qtplatform::imageOf(*back).convertToFormat(QImage::Format_RGB32),
              image.convertToFormat(QImage::Format_RGB32));
}
