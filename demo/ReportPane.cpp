#include "ReportPane.h"

#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

namespace kelvo::demo {

ReportPane::ReportPane(ErrorReports& reports, Scale scale, QWidget* parent)
    : QWidget(parent), count_(new QLabel(this)), log_(new QPlainTextEdit(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(scale.px(4));
    count_->setFont(scale.font(12));
    count_->setStyleSheet(QStringLiteral("color: %1;").arg(colour::kDimText.name()));
    count_->setText(QStringLiteral("No reports received"));
    log_->setReadOnly(true);
    log_->setFocusPolicy(Qt::NoFocus);
    log_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log_->setMaximumBlockCount(500);
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(std::max(scale.px(11), 8));
    log_->setFont(mono);
    log_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #1C2833; color: #E5E8E8; "
                                       "border: 1px solid %1; }")
                            .arg(colour::kBorder.name()));
    log_->setPlaceholderText(QStringLiteral("Error reports of the keypad appear here."));
    layout->addWidget(count_);
    layout->addWidget(log_, 1);
    connect(&reports, &ErrorReports::reported, this, [this](const QString& line) { add(line); });
}

void ReportPane::add(const QString& line) {
    ++lines_;
    count_->setText(QStringLiteral("%1 report%2 received").arg(lines_).arg(lines_ == 1 ? "" : "s"));
    log_->appendPlainText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss  ")) + line);
}

}  // namespace kelvo::demo
