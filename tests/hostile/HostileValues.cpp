#include "HostileHost.h"

#include <algorithm>
#include <limits>

// The points, keys, fields and values the hostile host draws from its seed.
namespace kelvo::hostile {

QPoint HostileHost::OnKey() {
    Watched* watched = Current();
    if (!watched || watched->keypad->Keys().empty()) {
        return Anywhere();
    }
    const auto& keys = watched->keypad->Keys();
    const QRect r = keys[static_cast<size_t>(Between(0, static_cast<int>(keys.size()) - 1))].rect;
    return watched->keypad->InWindow(
        QPoint(Between(r.left(), r.left() + std::max(0, r.width() - 1)),
               Between(r.top(), r.top() + std::max(0, r.height() - 1))));
}

QPoint HostileHost::Anywhere() {
    const QSize window = screen_.Window().size();
    return QPoint(Between(0, window.width() - 1), Between(0, window.height() - 1));
}

Qt::Key HostileHost::AnyKey() {
    static const Qt::Key others[] = {
        Qt::Key_Return,    Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Up,   Qt::Key_Down,
        Qt::Key_Backspace, Qt::Key_Comma, Qt::Key_Period, Qt::Key_Plus, Qt::Key_Insert,
        Qt::Key_Minus,     Qt::Key_Tab,   Qt::Key_Space,  Qt::Key_A,    Qt::Key_F5,
        Qt::Key_Delete,    Qt::Key_Left,  Qt::Key_Home};
    if (Chance(2)) {
        return static_cast<Qt::Key>(Qt::Key_0 + Between(0, 9));
    }
    return others[Between(0, static_cast<int>(std::size(others)) - 1)];
}

std::shared_ptr<HostileField> HostileHost::NewField() {
    static const char* const types[] = {"KTRVAROUT", "KTRVAROUT", "KTRVARIN", "Feld", ""};
    auto field = std::make_shared<HostileField>(types[Between(0, 4)]);
    field->written = [this](HostileField& f, const std::string& member, const Variant& value) {
        Written(f, member, value);
    };
    const int decimals = Between(0, 3);
    const int low = Between(-1000, 100);
    const int high = Chance(10) ? low - Between(1, 50) : low + Between(0, 2000);
    field->Set("Value", Number());
    field->Set("DecPoint", Variant(static_cast<int16_t>(decimals)));
    field->Set("LimitMin", Chance(4) ? Variant(std::to_string(low)) : Variant(low));
    field->Set("LimitMax", Chance(4) ? Variant(static_cast<double>(high)) : Variant(high));
    if (Chance(10)) {
        static const char* const members[] = {"Value", "DecPoint", "LimitMin", "LimitMax"};
        field->Set(members[Between(0, 3)], Wild());
        wild_.insert(field.get());
    }
    return field;
}

// A number a field may hold, in one of the types fields hold numbers in.
Variant HostileHost::Number() {
    const int n = Between(-2000, 2000);
    switch (Between(0, 6)) {
        case 0:
            return Variant(static_cast<int16_t>(n));
        case 1:
            return Variant(static_cast<int32_t>(n) * Between(1, 100));
        case 2:
            return Variant(static_cast<float>(n) / 8);
        case 3:
            return Variant(static_cast<double>(n) / 100);
        case 4:
            return Variant(Currency{static_cast<int64_t>(n) * 125});
        case 5:
            return Variant(static_cast<uint8_t>(Between(0, 255)));
        default:
            return Variant(std::to_string(n));
    }
}

// Anything a host might hand over.
Variant HostileHost::Wild() {
    switch (Between(0, 11)) {
        case 0:
            return Variant();
        case 1:
            return Variant::Null();
        case 2:
            return Variant("abc");
        case 3:
            return Variant("");
        case 4:
            return Variant(std::numeric_limits<double>::quiet_NaN());
        case 5:
            return Variant(std::numeric_limits<double>::infinity());
        case 6:
            return Variant(-1e300);
        case 7:
            return Variant(std::numeric_limits<int32_t>::min());
        case 8:
            return Variant(static_cast<int16_t>(32767));
        case 9:
            return Variant(ErrorCode{5});
        case 10:
            return Variant(std::string(Between(0, 5000), '9'));
        default:
            return Variant(Date{Between(-100000, 100000) / 7.0});
    }
}

bool HostileHost::Chance(int in) {
    return Between(0, in - 1) == 0;
}

int HostileHost::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

}  // namespace kelvo::hostile
