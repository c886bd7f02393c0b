/*
 * Builds one collapsible group of the folder tree: a header row with a fold button and a title
 * button, above a column of FolderButtons placed at fixed rows. A click on either header button
 * toggles the fold state, shows or hides the folder buttons and resizes the item. It then emits
 * unfoldChang so the parent can move the groups below. A folder-button click travels through the
 * exclusive QButtonGroup to ZanGroupClickResponse, which checks that button and emits
 * zanFolderBtnClicked. A button is made checkable when it is selected and uncheckable when
 * deselect removes the selection.
 */
#include "zanfolderbtnitem.h"

#include "folderbutton.h"
#include "folderbuttonstyle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QResizeEvent>

namespace {

const char *const foldedIcon = ":/images/ic_xyb.png";
const char *const unfoldedIcon = ":/images/ic_xyb_down.png";

const char *const foldButtonStyle = "QPushButton{border: 0px;}";
const char *const titleButtonStyle =
    "QPushButton{text-align:left;font-family:PingFang SC;font-size:16px;font-weight:500;}";

// Layout in pixels: folder button i sits at y 42 + 38*i. Three folders therefore take rows at 42,
// 80 and 118, and a button area of 38*3 + 4 = 118.
const int headerTop = 4;
const int headerButtonHeight = 34;
const int folderButtonLeft = 20;
const int folderButtonTop = 42;
const int folderButtonPitch = 38;
const int folderButtonHeight = 34;
const int btnAreaBottom = 4;

} // namespace

// Until setGroupInfo runs, the button area is only the 4-pixel bottom margin.
ZanFolderBtnItem::ZanFolderBtnItem(int groupId, QWidget *parent)
    : QWidget(parent)
    , groupId(groupId)
    , currentBtnId(-1)
    , isUnfolded(false)
    , mBtnAreaHeight(btnAreaBottom)
{
    header = new QWidget(this);
    foldButton = new QPushButton(header);
    foldButton->setFixedSize(20, 20);
    foldButton->setIcon(QIcon(QString::fromLatin1(foldedIcon)));
    foldButton->setBackgroundRole(QPalette::Base);
    foldButton->setStyleSheet(QString::fromLatin1(foldButtonStyle));
    titleButton = new QPushButton(header);
    titleButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    titleButton->setFixedHeight(headerButtonHeight);
    titleButton->setStyleSheet(QString::fromLatin1(titleButtonStyle));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->addWidget(foldButton);
    headerLayout->addWidget(titleButton);
    // The folded height of the item, equal to folderButtonTop, where the first folder row begins.
    headerHeight = 42;

    mButtonGroup = new QButtonGroup(this);

    // Both header buttons toggle the fold state.
    connect(foldButton, &QPushButton::clicked, this, &ZanFolderBtnItem::delExposeBtnSlot);
    connect(titleButton, &QPushButton::clicked, this, &ZanFolderBtnItem::delExposeBtnSlot);
    // The group reports a click by id first and by button last; answering
    // the last report lets every listener of the id signals see the click
    // before the selection it causes.
    connect(mButtonGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            [this](QAbstractButton *button) { ZanGroupClickResponse(mButtonGroup->id(button)); });
}

int ZanFolderBtnItem::setGroupInfo(int width, const QString &title, QStringList folderNames)
{
    titleButton->setText(title);
    header->setGeometry(0, headerTop, width, headerButtonHeight);

    int y = folderButtonTop;
    for (int i = 0; i < folderNames.size(); ++i) {
        const QString &name = folderNames.at(i);
        auto *button = new FolderButton(this);
        // Folder buttons in the tree get no context menu. Each object name encodes the group id
        // and the button's position.
        button->setContextMenuPolicy(Qt::NoContextMenu);
        button->setObjectName(QStringLiteral("folderBtn_%1_%2").arg(groupId).arg(i));
        button->setFolderName(name);
        button->setToolTip(name);
        button->setFixedHeight(folderButtonHeight);
        button->setStyleSheet(QString::fromLatin1(FolderButtonStyle::Folder));
        button->setGeometry(folderButtonLeft, y, width - 2 * folderButtonLeft, folderButtonHeight);
        // New buttons follow the current fold state, so a group built while unfolded shows them at
        // once.
        button->setVisible(isUnfolded);
        // The id is the index in folderNames. It is what zanFolderBtnClicked reports and what
        // button(0) finds in the tree.
        mButtonGroup->addButton(button, i);
        y += folderButtonPitch;
    }

    // An empty list gives 4. The returned height is 42 when folded, or for example 42 + 118 = 160
    // for three names when unfolded.
    mBtnAreaHeight = folderButtonPitch * folderNames.size() + btnAreaBottom;
    return isUnfolded ? headerHeight + mBtnAreaHeight : headerHeight;
}

void ZanFolderBtnItem::unfold()
{
    // Only opens the group. It does nothing and emits nothing if the group is already unfolded,
    // unlike delExposeBtnSlot, which toggles.
    if (isUnfolded)
        return;
    isUnfolded = true;
    foldButton->setIcon(QIcon(QString::fromLatin1(unfoldedIcon)));
    showFolderButtons(true);
    setFixedHeight(headerHeight + mBtnAreaHeight);
    emit unfoldChang(groupId, true);
}

QAbstractButton *ZanFolderBtnItem::checkedFolderButton() const
{
    // Walk the buttons: the group's own record of its checked button is not
    // cleared when a button stops being checkable.
    const QList<QAbstractButton *> buttons = mButtonGroup->buttons();
    for (QAbstractButton *button : buttons) {
        if (button->isChecked())
            return button;
    }
    return nullptr;
}

void ZanFolderBtnItem::deselect()
{
    QAbstractButton *button = checkedFolderButton();
    if (!button)
        return;
    // Not checkable first: an exclusive group refuses to uncheck its button.
    button->setCheckable(false);
    button->setChecked(false);
    // -1 marks that nothing is selected. update() repaints at once so the checked background
    // disappears.
    currentBtnId = -1;
    button->update();
}

void ZanFolderBtnItem::checkFolderButton(QAbstractButton *button)
{
    if (!button)
        return;
    // A click does not check a non-checkable button, so checkability is restored first. In the
    // exclusive group, checking this button unchecks any other.
    button->setCheckable(true);
    button->setChecked(true);
}

void ZanFolderBtnItem::delExposeBtnSlot()
{
    // Toggles on every header click. The item's fixed height changes by mBtnAreaHeight, and
    // unfoldChang lets the parent shift whatever lies below.
    isUnfolded = !isUnfolded;
    if (!isUnfolded) {
        showFolderButtons(false);
        foldButton->setIcon(QIcon(QString::fromLatin1(foldedIcon)));
        setFixedHeight(headerHeight);
    } else {
        foldButton->setIcon(QIcon(QString::fromLatin1(unfoldedIcon)));
        showFolderButtons(true);
        setFixedHeight(headerHeight + mBtnAreaHeight);
    }
    emit unfoldChang(groupId, isUnfolded);
}

void ZanFolderBtnItem::ZanGroupClickResponse(int id)
{
    // id is the button's index from addButton.
    currentBtnId = id;
    checkFolderButton(mButtonGroup->button(id));
    emit zanFolderBtnClicked(groupId, id);
}

void ZanFolderBtnItem::resizeEvent(QResizeEvent *event)
{
    // The header and buttons are laid out again at the new width on the same rows. Each button is
    // 40 pixels narrower than the item, 20 on each side.
    const int w = event->size().width();
    header->setGeometry(0, headerTop, w, headerButtonHeight);
    int y = folderButtonTop;
    const QList<QAbstractButton *> buttons = mButtonGroup->buttons();
    for (QAbstractButton *button : buttons) {
        button->setGeometry(folderButtonLeft, y, w - 2 * folderButtonLeft, folderButtonHeight);
        y += folderButtonPitch;
    }
    QWidget::resizeEvent(event);
}

void ZanFolderBtnItem::showFolderButtons(bool visible)
{
    const QList<QAbstractButton *> buttons = mButtonGroup->buttons();
    for (QAbstractButton *button : buttons)
        button->setVisible(visible);
}
