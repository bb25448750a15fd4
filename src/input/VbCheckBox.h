#pragma once

#include <QCheckBox>

namespace input {

// A check box with the values 0 (unchecked), 1 (checked) and 2 (greyed). Code may set any of them; a click
// by the user only switches between checked and unchecked, a greyed box becoming checked.
class VbCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit VbCheckBox(const QString& text, QWidget* parent = nullptr);

    int Value() const;
    void Value(int value);

protected:
    void nextCheckState() override;
};

} // namespace input
