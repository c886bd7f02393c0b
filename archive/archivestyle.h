#ifndef ARCHIVESTYLE_H
#define ARCHIVESTYLE_H

// Style sheets of the archive page that its parts share.
namespace ArchiveStyle {

// The vertical scroll bar of the thumbnail list and of the PC folder area.
constexpr const char ScrollBar[] =
    "QScrollBar:vertical{width:16px;background:rgba(0,0,0,0%);margin:0px;"
    "padding-top:9px;padding-bottom:9px;}"
    "QScrollBar::handle:vertical{width:16px;background:rgba(0,0,0,25%);"
    "border-radius:8px;min-height:20;}"
    "QScrollBar::handle:vertical:hover{width:16px;background:rgba(0,0,0,50%);"
    "border-radius:8px;min-height:20;}"
    "QScrollBar::add-line:vertical{height:9px;width:16px;"
    "border-image:url(:/images/a/3.png);subcontrol-position:bottom;}"
    "QScrollBar::add-line:vertical:hover{height:9px;width:16px;"
    "border-image:url(:/images/a/4.png);subcontrol-position:bottom;}"
    "QScrollBar::sub-line:vertical{height:9px;width:16px;"
    "border-image:url(:/images/a/1.png);subcontrol-position:top;}"
    "QScrollBar::sub-line:vertical:hover{height:9px;width:16px;"
    "border-image:url(:/images/a/2.png);subcontrol-position:top;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{"
    "background:rgba(0,0,0,10%);border-radius:8px;}";

} // namespace ArchiveStyle

#endif // ARCHIVESTYLE_H
