#include "detailsmediarows.h"

#include "dynamiclabel.h"
#include "voicenotecontrol.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

DynamicLabel *makeLabel(QWidget *parent, const char *objectName, bool isName)
{
    auto *label = new DynamicLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    QFont font(QStringLiteral("PingFang SC"), 10);
    font.setWeight(62);
    label->setFont(font);
    // Lower than the panel's other rows: the panel must not grow taller
    // than the page leaves it.
    label->setMinimumHeight(30);
    if (isName) {
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextColor(QColor(153, 153, 153));
    } else {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setTextColor(QColor(51, 51, 51));
    }
    return label;
}

} // namespace

DetailsMediaRows::DetailsMediaRows(QWidget *parent)
    : QWidget(parent)
    , qrName(makeLabel(this, "messQrN", true))
    , qrValue(makeLabel(this, "messQrV", false))
    , voiceName(makeLabel(this, "messVoiceN", true))
    , voiceNote(new VoiceNoteControl(this))
{
    setObjectName(QStringLiteral("detailsMediaRows"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *qrRow = new QHBoxLayout;
    qrRow->setSpacing(0);
    qrRow->addWidget(qrName, 2);
    qrRow->addWidget(qrValue, 3);
    auto *voiceRow = new QHBoxLayout;
    voiceRow->setSpacing(0);
    voiceRow->addWidget(voiceName, 2);
    voiceRow->addWidget(voiceNote, 3);
    layout->addLayout(qrRow);
    layout->addLayout(voiceRow);
    retranslate();
    clear();
}

void DetailsMediaRows::showDetails(const FileDetails &details, const QString &path)
{
    qrValue->setRawText(details.qrText);
    qrValue->setToolTip(details.qrText);
    voiceNote->showNote(path, details.voiceNote);
}

void DetailsMediaRows::clear()
{
    showDetails(FileDetails(), QString());
}

void DetailsMediaRows::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void DetailsMediaRows::retranslate()
{
    qrName->setRawText(tr("二维码"));
    voiceName->setRawText(tr("语音备注"));
    // The value and the note's buttons share the row with the name; the name
    // keeps room for its whole text in every language, the value gives way.
    for (DynamicLabel *name : {qrName, voiceName})
        name->setMinimumWidth(name->fontMetrics().horizontalAdvance(name->rawText()) + 2);
}
