/*
 * Builds a dialog with an icon for its kind, a selectable summary, a read-only unwrapped list of
 * lines, and copy and OK buttons. text() joins the summary and the stored lines for the clipboard,
 * and showList runs one modally on the stack.
 */
#include "resultlistdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

ResultListDialog::ResultListDialog(const QString &title, const QString &summary, const QStringList &lines,
                                   Kind kind, QWidget *parent)
    : QDialog(parent)
    , summaryLabel(new QLabel(summary, this))
    , list(new QPlainTextEdit(this))
    , copyButton(new QPushButton(this))
    , listLines(lines)
{
    setWindowTitle(title);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Indexed by kind, so this order must match the enum: Information, Warning, Critical.
    const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
                                              QStyle::SP_MessageBoxCritical};
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(pixmaps[kind], nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);

    summaryLabel->setObjectName(QStringLiteral("summary"));
    summaryLabel->setWordWrap(true);
    summaryLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Plain text keeps a file name with markup characters from being rendered as rich text.
    summaryLabel->setTextFormat(Qt::PlainText);

    list->setObjectName(QStringLiteral("list"));
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::NoWrap);
    list->setPlainText(lines.join(QLatin1Char('\n')));
    list->setVisible(!lines.isEmpty());
    // About twelve lines show; more scroll.
    const int lineHeight = list->fontMetrics().lineSpacing();
    // The height is clamped to 3 to 12 lines plus 12 pixels: 240 lines ask for twelve lines'
    // height and scroll, and a single line still gets three.
    list->setMinimumSize(420, lineHeight * qMin(qMax(lines.size(), 3), 12) + 12);

    copyButton->setObjectName(QStringLiteral("copyButton"));
    // Without auto-default, focusing the copy button does not make it the default button, so Enter
    // keeps going to OK.
    copyButton->setAutoDefault(false);
    connect(copyButton, &QPushButton::clicked, this, &ResultListDialog::copyToClipboard);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->addButton(copyButton, QDialogButtonBox::ActionRole);
    // The box shows what it is given; nothing to copy, no button.
    copyButton->setVisible(!lines.isEmpty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(summaryLabel, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
    // Sets the button caption last; changeEvent calls this again on each language change.
    retranslate();
}

QString ResultListDialog::summary() const
{
    return summaryLabel->text();
}

QString ResultListDialog::text() const
{
    // Uses the stored lines, not the edit's text; with no lines only the summary is copied.
    return (QStringList{summary()} + listLines).join(QLatin1Char('\n'));
}

void ResultListDialog::showList(QWidget *parent, const QString &title, const QString &summary,
                                const QStringList &lines, Kind kind)
{
    ResultListDialog dialog(title, summary, lines, kind, parent);
    // exec() blocks in its own event loop, and the dialog is destroyed when this returns.
    dialog.exec();
}

void ResultListDialog::copyToClipboard()
{
    QApplication::clipboard()->setText(text());
}

void ResultListDialog::retranslate()
{
    copyButton->setText(tr("复制到剪贴板"));
}

void ResultListDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}
