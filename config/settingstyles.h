#ifndef SETTINGSTYLES_H
#define SETTINGSTYLES_H

// Style sheets of the settings page's rows, shared by the page and the rows
// added to it.
inline constexpr const char *settingNameStyle =
    "font-size: 18px;\nfont-weight: 500;\nfont-family:PingFang SC;\ncolor: #999999;\n"
    "line-height: 43px;\ntext-align: left;\nborder-left:20px solid rgba(248,248,248);"
    "background-color: #F8F8F8;";
inline constexpr const char *settingValueStyle =
    "font-size: 18px;\nfont-weight: 500;\ncolor: #999999;\nline-height: 43px;\n"
    "text-align: right;\nborder-left:20px solid rgba(248,248,248);background-color: #F8F8F8;";
// A settings write that failed, under the rows.
inline constexpr const char *settingProblemStyle =
    "font-size: 16px;\nfont-family:PingFang SC;\ncolor: #D9363E;\nbackground-color: #FFF1F0;\npadding: 8px;";

#endif // SETTINGSTYLES_H
