#pragma once
// The parameter window: shift difference, couplings, frequency, scan width, the three
// spin-system buttons and the line-width slider. It keeps no state of its own: every value
// lives in Module1, and the chosen system shows only as the default button and as the
// visibility of the AA'XX' controls.

#include "framework/Window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

class WindowParameters : public framework::Window {
    Q_OBJECT
public:
    static constexpr bool visibleByLayout = true;

    WindowParameters();

    // In creation order, which is also the stacking order.
    QLabel* Label1;
    QPushButton* PushButton1; // AB
    QLineEdit* textfield1;    // CSD
    QLabel* Label2;
    QPushButton* PushButton2; // ABB
    QLabel* Label4;
    QLineEdit* textfield3; // MHZ
    QLabel* Label5;
    QLabel* Label3;
    QLineEdit* textfield2; // JCOUPLE
    QLabel* Label6;
    QLineEdit* textfield4; // SPECWIDTH
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QPushButton* PushButton3; // AA'XX'
    QLineEdit* TextField5;    // JCOUPLEAAPRIME
    QLineEdit* TextField7;    // JCOUPLEAXPRIME
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label14;
    QLabel* Label13;
    QLineEdit* TextField6; // JCOUPLEXXPRIME
    QLabel* Label15;       // the ratio
    QSlider* Slider1;      // s
    QLabel* Label16;
    QLabel* Label18; // hint under PushButton2
    QLabel* Label19; // hint under PushButton3
    QLabel* Label17; // hint under PushButton1
    QLabel* Label20;

    void PushButton1_Pressed();
    void textfield1_TextChanged();
    void PushButton2_Pressed();
    void textfield3_TextChanged();
    void textfield2_TextChanged();
    void PushButton3_Pressed();
    void Slider1_ValueChanged();

protected:
    void Event_Opening() override;
    void Event_Closing() override;
    void Event_Activated() override;
    void Event_Deactivated() override;

private:
    struct SpinSystem;
    static const SpinSystem spinSystems[3];

    void SpinSystem_Pressed(const SpinSystem& chosen);
    void StoreFields();
    void ShowRatio();
};
