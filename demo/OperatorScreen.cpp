#include "OperatorScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <map>

#include "Chrome.h"
#include "Options.h"
#include "Panel.h"
#include "QtLocale.h"
#include "ReportPane.h"
#include "StatusLamps.h"

namespace kelvo::demo {

OperatorScreen::OperatorScreen(int width, HostParameters& parameters, ErrorReports& reports,
                               std::shared_ptr<MessageBox> messages, QWidget* parent)
    : QWidget(parent),
      scale_(Scale::ForWidth(width)),
      parameters_(parameters),
      messages_(std::move(messages)),
      separator_(QtDecimalSeparator()) {
    setWindowTitle(QStringLiteral("BZ-400 \u00B7 KelvoEingabemaske demo"));
    setFixedSize(width, HeightFor(width));

    const ChromeHeights chrome = ChromeFor(scale_);
    const int gap = scale_.px(12);
    auto* body = new QHBoxLayout(this);
    body->setContentsMargins(gap, chrome.header + chrome.title + gap, gap, chrome.footer + gap);
    body->setSpacing(gap);
    body->addWidget(makeFieldColumns(), 1);
    QWidget* side = makeSidePanel(reports);
    side->setFixedWidth(scale_.px(240));
    body->addWidget(side);

    connect(&clock_, &QTimer::timeout, this,
            [this] { update(0, 0, this->width(), ChromeFor(scale_).header); });
    clock_.start(1000);
}

QWidget* OperatorScreen::makeFieldColumns() {
    auto* area = new QWidget(this);
    auto* rows = new QVBoxLayout(area);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(scale_.px(12));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(scale_.px(12));
    rows->addLayout(columns, 1);
    QVBoxLayout* column[2] = {new QVBoxLayout, new QVBoxLayout};
    for (auto* c : column) {
        c->setSpacing(scale_.px(12));
        columns->addLayout(c, 1);
    }
    // The first two groups stand in the left column, the others in the right one.
    std::map<std::string, Panel*> panels;
    int groupIndex = 0;
    for (const FieldDefinition& definition : MachineFields()) {
        Panel*& panel = panels[definition.group];
        if (!panel) {
            panel = new Panel(QString::fromStdString(definition.group), scale_, area);
            column[groupIndex++ < 2 ? 0 : 1]->addWidget(panel);
        }
        auto* tile = new FieldTile(definition, separator_, scale_, panel);
        panel->body().addWidget(tile);
        tiles_.push_back(tile);
        connect(tile, &FieldTile::touched, this, [this, tile] { open(*tile); });
    }
    for (auto* c : column) {
        c->addStretch(1);
    }
    auto* machine = new Panel(QStringLiteral("Machine"), scale_, area);
    machine->body().addWidget(new StatusLamps(scale_, machine));
    rows->addWidget(machine);
    return area;
}

QWidget* OperatorScreen::makeSidePanel(ErrorReports& reports) {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(scale_.px(12));

    auto* entry = new Panel(QStringLiteral("Keypad entry"), scale_, side);
    lock_ = new LockSwitch(QStringLiteral("Entry locked"), scale_, entry);
    lock_->setObjectName(QStringLiteral("EntryLocked"));
    lock_->setChecked(parameters_.Locked());
    connect(lock_, &QAbstractButton::toggled, this, &OperatorScreen::lockChanged);
    auto* note = new QLabel(
        QStringLiteral("Sets the host parameters parameter&lt;.fph_vor&gt; and "
                       "Ch1.T_zyk_linie&lt;.mw_keineeing&gt; to True: the keypad blinks its "
                       "warning and only ESC works."),
        entry);
    note->setWordWrap(true);
    note->setFont(scale_.font(11));
    note->setStyleSheet(QStringLiteral("color: %1;").arg(colour::kDimText.name()));
    entry->body().addWidget(lock_);
    entry->body().addWidget(note);

    auto* log = new Panel(QStringLiteral("Error reports"), scale_, side);
    log->body().addWidget(new ReportPane(reports, scale_, log), 1);

    layout->addWidget(entry);
    layout->addWidget(log, 1);
    return side;
}

FieldTile* OperatorScreen::tile(const std::string& label) const {
    for (FieldTile* t : tiles_) {
        if (t->definition().label == label) {
            return t;
        }
    }
    return nullptr;
}

KelvoEingabemaskeQt& OperatorScreen::keypadFor(const FieldTile& tile) {
    KelvoEingabemaskeQt*& keypad =
        ShowsDisabledColour(tile.definition().typeName) ? disabledColourKeypad_ : plainKeypad_;
    if (!keypad) {
        keypad = new KelvoEingabemaskeQt(this, messages_);
        connect(keypad, &KelvoEingabemaskeQt::eingabeAenderung, this,
                [this] { emit keypadEvent(QStringLiteral("EingabeAenderung")); });
        connect(keypad, &KelvoEingabemaskeQt::eingabeFertig, this, &OperatorScreen::finished);
    }
    return *keypad;
}

// One entry at a time: a touch on another field while the keypad is open is not taken.
void OperatorScreen::open(FieldTile& tile) {
    if (active_) {
        return;
    }
    KelvoEingabemaskeQt& keypad = keypadFor(tile);
    active_ = &tile;
    keypad_ = &keypad;
    tile.setSelected(true);
    keypad.setVariable(tile.field());
    keypad.setStart(true);
    place(keypad, tile);
    keypad.show();
    // Above the panels, which came later.
    keypad.raise();
}

void OperatorScreen::finished() {
    FieldTile* tile = active_;
    if (!tile) {
        return;
    }
    keypad_->hide();
    active_ = nullptr;
    keypad_ = nullptr;
    tile->setSelected(false);
    emit keypadEvent(QStringLiteral("EingabeFertig"));
}

// Beside the field: right of it where there is room, left of it otherwise, level with it as far
// as the screen allows.
void OperatorScreen::place(KelvoEingabemaskeQt& keypad, const FieldTile& tile) {
    keypad.resize(keypad.sizeHint());
    const ChromeHeights chrome = ChromeFor(scale_);
    const int gap = scale_.px(10);
    const QRect field(tile.mapTo(this, QPoint(0, 0)), tile.size());
    int x = field.right() + gap;
    if (x + keypad.width() > width() - gap) {
        x = field.left() - gap - keypad.width();
    }
    const int top = chrome.header + chrome.title + gap;
    const int bottom = height() - chrome.footer - gap;
    const int y =
        std::clamp(field.top() - scale_.px(30), top, std::max(top, bottom - keypad.height()));
    keypad.move(x, y);
}

// An open entry starts over, so the lock shows at once: the keypad decides it when it opens and
// enables its OK key when it is shown.
void OperatorScreen::lockChanged(bool locked) {
    parameters_.SetLocked(locked);
    update();
    if (keypad_) {
        keypad_->hide();
        keypad_->setStart(true);
        keypad_->show();
    }
}

QString OperatorScreen::footerStatus() const {
    return QStringLiteral(
               "KelvoEingabemaske demo \u00B7 screen %1 \u00D7 %2 \u00B7 decimal "
               "separator \"%3\"")
        .arg(width())
        .arg(height())
        .arg(QString::fromStdString(separator_));
}

void OperatorScreen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), colour::kScreen);
    const ChromeHeights chrome = ChromeFor(scale_);
    PaintHeader(painter, QRect(0, 0, width(), chrome.header), scale_, QDateTime::currentDateTime());
    PaintTitleStrip(painter, QRect(0, chrome.header, width(), chrome.title), scale_);
    PaintFooter(painter, QRect(0, height() - chrome.footer, width(), chrome.footer), scale_,
                footerStatus(), lock_ && lock_->isChecked());
}

}  // namespace kelvo::demo
