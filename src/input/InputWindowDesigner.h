#pragma once

#include <QFont>
#include <QPointer>
#include <QString>

#include <map>
#include <string>

class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace input {

// Places the input window's controls as its design lays them out: positions and sizes in twips within a
// container (converted at the screen's dpi), Arial 11.25 pt, frame captions bold, index labels 9 pt,
// Greek letters in Unicode. Every control is registered under
// its name and carries the help topic given.
class InputWindowDesigner {
public:
    InputWindowDesigner(QWidget& window, std::map<std::string, QPointer<QWidget>>& controls);

    // Coordinates of the controls that follow are taken relative to this origin of the container (twips);
    // the tab pages' controls are given in the tab's coordinates and sit in the page frame.
    void origin(QWidget& pageFrame, int leftTwips, int topTwips) {
        m_originContainer = &pageFrame;
        m_originLeft = leftTwips;
        m_originTop = topTwips;
    }
    void helpTopic(int topic) { m_topic = topic; }

    int pixels(double twips) const;
    int twips(int pixels) const;
    void place(QWidget& widget, int left, int top, int width, int height) const;

    QGroupBox* frame(QWidget& parent, const std::string& name, const QString& caption, int left, int top,
                     int width, int height);
    QFrame* borderless(QWidget& parent, const std::string& name, int left, int top, int width, int height);
    QLabel* label(QWidget& parent, const std::string& name, const QString& text, int left, int top,
                  int width = 0, int height = 255);
    QLabel* index(QWidget& parent, const std::string& name, const QString& text, int left, int top);
    QLineEdit* box(QWidget& parent, const std::string& name, const QString& initial, int left, int top,
                   int width, const QString& toolTip, bool rightAligned = true);

    // Where a number field goes: its caption's left edge, the box's left edge, the top and the box's width.
    struct Place {
        int labelLeft = 0;
        int boxLeft = 0;
        int top = 0;
        int width = 855;
    };
    // A number field: the caption, an optional index in 9 pt, an optional unit, and the box. The labels are
    // named after the box ("txtGAZ": "lblGAZ", "lblGAZ_Index", "lblGAZ_Unit").
    QLineEdit* field(QWidget& parent, const std::string& box, const QString& caption, const QString& index,
                     const QString& unit, const QString& initial, Place place, const QString& toolTip = {});

    // Names the control, gives it `font` (the window font when null) and the help topic.
    void registerControl(QWidget& widget, const std::string& name, const QFont* font = nullptr);
    const QFont& font() const { return m_font; }

private:
    QWidget& m_window;
    std::map<std::string, QPointer<QWidget>>& m_controls;
    QFont m_font;
    QFont m_bold;
    QFont m_index;
    QWidget* m_originContainer = nullptr;
    int m_originLeft = 0;
    int m_originTop = 0;
    int m_topic = 0;
};

} // namespace input
