/*
 * Shows the program's message, input, folder, colour and print boxes as Qt dialogs over one parent
 * widget and turns the answers into platform types. A message box is built, run and then read by
 * resultOf; buttonsOf gives both ends the same ordered list, so the default button and the
 * fallback answer fit the buttons shown. Printing follows the same pattern around a QPrinter,
 * which buildPrintDialog fills and choiceOf reads. A cancelled input, folder, colour or print box
 * gives an empty optional, while a message box always yields a result.
 */
#include "qtplatform/QtDialogs.h"

#include "drawing/Color.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <vector>

namespace qtplatform {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

QString fromUtf8(const std::string& text) {
    QString s = QString::fromStdString(text);
    // Pairs are replaced before single carriage returns; the other way round, each pair would turn
    // into two line breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar(u'\r'), QChar(u'\n'));
    return s;
}

// A box's title without the access-key sign of the menu item or panel it is named after ("&Beenden" shows
// "Beenden", "&&" one "&"): a title bar has no access key to show.
QString titleOf(const std::string& title) {
    const QString text = fromUtf8(title);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a sign is copied without being looked at, so "A&&&B" becomes "A&B".
        // A sign at the very end has nothing to mark and stays.
        if (text[i] == QChar(u'&') && i + 1 < text.size()) {
            ++i;
        }
        shown.append(text[i]);
    }
    return shown;
}

// The order matters: the first button becomes the default one and the last-resort answer of
// resultOf.
std::vector<QMessageBox::StandardButton> buttonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return {QMessageBox::Ok};
    case MsgButtons::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case MsgButtons::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MsgButtons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case MsgButtons::RetryCancel:
        return {QMessageBox::Retry, QMessageBox::Cancel};
    }
    // Reached only by a value outside the enumeration; it keeps the list from being empty, which
    // the calls of front() depend on.
    return {QMessageBox::Ok};
}

QMessageBox::Icon iconOf(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::None:
        return QMessageBox::NoIcon;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Covers every button that buttonsOf can return, which lets resultOf use the answer without
// checking it. A button added there needs a case here too. Help and "no button" have no answer.
std::optional<MsgResult> answerOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return MsgResult::Ok;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    case QMessageBox::Abort:
        return MsgResult::Abort;
    case QMessageBox::Retry:
        return MsgResult::Retry;
    case QMessageBox::Ignore:
        return MsgResult::Ignore;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    default:
        return std::nullopt;
    }
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent) : m_parent(parent) {}

// Takes effect with the next box that is opened.
void QtDialogs::setParentWidget(QWidget* parent) {
    m_parent = parent;
}

std::unique_ptr<QMessageBox> QtDialogs::buildMessageBox(const std::string& text, MsgButtons buttons,
                                                        MsgIcon icon, const std::string& title,
                                                        QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(iconOf(icon));
    box->setWindowTitle(titleOf(title));
    // Qt would otherwise guess whether the text is rich text, and a message containing tags would
    // lose them.
    box->setTextFormat(Qt::PlainText);
    box->setText(fromUtf8(text));
    const auto list = buttonsOf(buttons);
    QMessageBox::StandardButtons set;
    for (const auto b : list) {
        set |= b;
    }
    box->setStandardButtons(set);
    // Set from the list because the combined flags no longer know which button came first.
    box->setDefaultButton(list.front());
    for (const auto b : list) {
        // Escape and the window's close button count as Cancel, or as OK where that is the only
        // button. For the other sets the choice is left to Qt.
        if (b == QMessageBox::Cancel || (list.size() == 1 && b == QMessageBox::Ok)) {
            box->setEscapeButton(b);
        }
    }
    return box;
}

// A button of the set gives its own answer. For anything else, such as "no button" when the box
// closed without a click, Cancel is returned if the set has it and the first button if not:
// OkCancel gives Cancel, a lone OK gives Ok.
MsgResult QtDialogs::resultOf(int standardButton, MsgButtons buttons) {
    const auto list = buttonsOf(buttons);
    for (const auto b : list) {
        if (b == standardButton) {
            return *answerOf(standardButton);
        }
    }
    for (const auto b : list) {
        if (b == QMessageBox::Cancel) {
            return MsgResult::Cancel;
        }
    }
    return *answerOf(list.front());
}

MsgResult QtDialogs::messageBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                const std::string& title) {
    auto box = buildMessageBox(text, buttons, icon, title, m_parent);
    box->exec();
    return resultOf(box->standardButton(box->clickedButton()), buttons);
}

MsgResult QtDialogs::messageBoxWithHelp(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                        const std::string& title, const std::function<void()>& help) {
    auto box = buildMessageBox(text, buttons, icon, title, m_parent);
    QPushButton* helpButton = box->addButton(QMessageBox::Help);
    // Help runs its action and keeps the box open.
    QObject::disconnect(helpButton, &QAbstractButton::clicked, nullptr, nullptr);
    // This must follow the disconnect, which drops every receiver of the click, including the one
    // that would close the box. The reference to help stays valid because exec() returns before
    // this method does. The function must not be empty, as calling an empty one throws.
    QObject::connect(helpButton, &QPushButton::clicked, box.get(), [&help] { help(); });
    box->exec();
    return resultOf(box->standardButton(box->clickedButton()), buttons);
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText) {
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, titleOf(title), fromUtf8(prompt),
                                                 QLineEdit::Normal, fromUtf8(defaultText), &ok);
    // The flag tells an empty text confirmed with OK, which is returned as such, from a cancelled
    // box.
    if (!ok) {
        return std::nullopt;
    }
    return answer.toStdString();
}

std::optional<std::string> QtDialogs::chooseFolder(const std::string& title, const std::string& startFolder) {
    // The start folder is converted directly and not through fromUtf8, which would alter a path
    // containing a carriage return. Qt reports a cancelled choice as an empty path.
    const QString folder =
        QFileDialog::getExistingDirectory(m_parent, titleOf(title), QString::fromStdString(startFolder));
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return folder.toStdString();
}

std::optional<std::int32_t> QtDialogs::chooseColor(const std::string& title, std::int32_t initial) {
    const auto preset = drawing::Color::fromLong(initial);
    const QColor chosen =
        QColorDialog::getColor(QColor(preset.r, preset.g, preset.b), m_parent, titleOf(title));
    // Qt returns an invalid colour when the box is cancelled, so black remains a valid choice.
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return drawing::Color::rgb(static_cast<std::uint8_t>(chosen.red()),
                               static_cast<std::uint8_t>(chosen.green()),
                               static_cast<std::uint8_t>(chosen.blue()))
        .toLong();
}

// The dialog works on the given printer and writes the user's choices into it, so the printer must
// outlive the dialog.
std::unique_ptr<QPrintDialog> QtDialogs::buildPrintDialog(const platform::PrintRequest& request,
                                                          QPrinter& printer, QWidget* parent) {
    if (!request.file.empty()) {
        // The file the PDF printer writes, set before the dialog reads it for its file field. A name ending
        // in ".pdf" turns the printer to PDF, which would preselect the PDF printer over a real one: the
        // native printer is set again where there is one, keeping the name.
        printer.setOutputFileName(QString::fromStdString(request.file));
        if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
            printer.setOutputFormat(QPrinter::NativeFormat);
        }
    }
    auto dialog = std::make_unique<QPrintDialog>(&printer, parent);
    // Print to file stays on: with it the dialog offers the desktop's PDF printer.
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                       QAbstractPrintDialog::PrintCollateCopies);
    dialog->setMinMax(request.minPage, request.maxPage);
    dialog->setFromTo(request.fromPage, request.toPage);
    // The page fields are filled from the request, but the dialog opens with all pages selected;
    // the range counts only if the user picks it.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setCollateCopies(true);
    return dialog;
}

platform::PrintChoice QtDialogs::choiceOf(const QPrinter& printer) {
    platform::PrintChoice choice;
    // Anything but an explicit page range counts as all pages. The page numbers are copied either
    // way, so allPages has to be looked at first.
    choice.allPages = printer.printRange() != QPrinter::PageRange;
    choice.fromPage = printer.fromPage();
    choice.toPage = printer.toPage();
    // A file name from the request may still be set on a real printer, so it is passed on only
    // when the output is PDF.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        choice.outputFile = printer.outputFileName().toStdString();
    }
    choice.printerName = printer.printerName().toStdString();
    choice.copies = printer.copyCount();
    choice.collate = printer.collateCopies();
    // Only the two explicit two-sided modes are kept; Qt's automatic mode is reported as None.
    choice.duplex = printer.duplex() == QPrinter::DuplexLongSide    ? platform::PrintChoice::Duplex::LongSide
                    : printer.duplex() == QPrinter::DuplexShortSide ? platform::PrintChoice::Duplex::ShortSide
                                                                    : platform::PrintChoice::Duplex::None;
    choice.grayscale = printer.colorMode() == QPrinter::GrayScale;
    return choice;
}

std::optional<platform::PrintChoice> QtDialogs::choosePrinter(const platform::PrintRequest& request) {
    // This printer only carries settings into and out of the dialog; nothing is printed on it. It
    // is declared before the dialog so that it is destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    const auto dialog = buildPrintDialog(request, printer, m_parent);
    if (dialog->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return choiceOf(printer);
}

} // namespace qtplatform
