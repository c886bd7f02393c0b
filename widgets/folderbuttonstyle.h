#ifndef FOLDERBUTTONSTYLE_H
#define FOLDERBUTTONSTYLE_H

// The style sheets of folder buttons, kept in one place: the archive page's
// PC folders and the camera groups of the folder tree look alike, the live
// page's camera buttons are bold and framed.
namespace FolderButtonStyle {

constexpr const char Folder[] =
    "QPushButton{  font-family:PingFang SC;\tfont-size: 16px;\tfont-weight: 500;\tcolor: #333333;"
    "\tline-height: 43px;\tborder: 0px ;\tbackground: #F8F8F8;\ttext-align: left;}"
    "QPushButton:checked{\tbackground-color: rgba(150, 150, 150, 66%);}"
    "QPushButton::focus{\tbackground-color: rgba(150, 150, 150, 66%);}"
    "QPushButton::pressed{background-color: rgba(0, 0, 150, 60%);}";

constexpr const char Camera[] =
    "QPushButton{\tfont-size: 16px;\tfont-family: PingFang SC;\tfont-weight: bold;"
    "\tcolor: #333333;\tline-height: 43px;\tborder: 1px ;\n\tbackground: #F8F8F8;"
    "\ttext-align: left;}\nQPushButton:checked{\tbackground-color: rgba(150, 150, 150, 66%);}"
    "QPushButton::focus{\n\tbackground-color: rgba(150, 150, 150, 66%);\n}\n"
    "QPushButton::pressed{\nbackground-color: rgba(0, 0, 150, 60%);\n}";

} // namespace FolderButtonStyle

#endif // FOLDERBUTTONSTYLE_H
