#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "Fields.h"
#include "Style.h"

namespace kelvo::demo {

// One labelled value field of the screen. It shows the host field's value with its decimals in
// the field's own colours, and repaints whenever anyone writes into the field.
class FieldTile : public QWidget {
    Q_OBJECT

  public:
    FieldTile(FieldDefinition definition, std::string separator, Scale scale,
              QWidget* parent = nullptr);

    const FieldDefinition& definition() const { return definition_; }
    const std::shared_ptr<WertFeld>& field() const { return field_; }
    // The box that holds the value, in the tile's coordinates.
    QRect valueBox() const;
    // Marks the tile as the one the keypad edits.
    void setSelected(bool selected);
    bool selected() const { return selected_; }
    const std::string& separator() const { return separator_; }
    // The value as the tile shows it, with its decimals; empty while the field holds no number.
    QString valueText() const;
    // The field's type and limits, as the tile shows them under its label.
    QString infoLine() const;

    QSize sizeHint() const override;

  signals:
    void touched();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    FieldDefinition definition_;
    std::shared_ptr<WertFeld> field_;
    std::string separator_;
    Scale scale_;
    bool pressed_ = false;
    bool selected_ = false;
};

}  // namespace kelvo::demo
