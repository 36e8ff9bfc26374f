#ifndef ZLVAPPLOOK_H
#define ZLVAPPLOOK_H

class QApplication;

// The program's look outside its own style sheets: scaling with the screen,
// the dark palette every standard window (Qt's file dialog among them)
// follows, the application style sheet and the font for the language.
class ZLVAppLook
{
public:
    // Before the application object is made.
    static void prepareScaling();

    // After the application object is made.
    static void apply(QApplication* app);

    // Chinese and Japanese share code points that each draws its own way:
    // the font that comes first decides. Language numbers as RunTimeInfo's.
    static void applyFont(int language);
};

#endif // ZLVAPPLOOK_H
