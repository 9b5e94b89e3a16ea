#include "HostileHost.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "common/MGlobal.h"
#include "support/Speicher.h"

// Under a sanitizer, the seed and step of a run that dies are told before the report ends it.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace kelvo::hostile {

namespace {

uint64_t dyingSeed = 0;
long dyingStep = 0;

void TellSeed() {
    std::fprintf(stderr,
                 "hostile: died at seed %llu, step %ld; replay: kelvo_hostile --seed %llu "
                 "--steps %ld\n",
                 static_cast<unsigned long long>(dyingSeed), dyingStep,
                 static_cast<unsigned long long>(dyingSeed), dyingStep + 1);
}

}  // namespace

HostileHost::HostileHost(HostScreen& screen, uint64_t seed, std::filesystem::path pictures)
    : screen_(screen),
      input_(screen.Window()),
      seed_(seed),
      random_(seed),
      pictures_(std::move(pictures)),
      messages_(std::make_shared<HostileMessages>(settings_)),
      heard_(static_cast<size_t>(Callback::FieldWrite) + 1) {
    MGlobalZuruecksetzen();
    settings_.pictures = pictures_;
    settings_.parameters["parameter<.aufloesung>"] = Variant("1280");
    RegisterHostileServices(settings_);
    HostEars().Listen([this](Callback c) { Listen(c); });
    dyingSeed = seed;
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(TellSeed);
    }
}

HostileHost::~HostileHost() {
    HostEars().Listen({});
    for (int id : std::set<int>(input_.Touches())) {
        input_.TouchRelease(id, QPoint(1, 1));
    }
    input_.Release(QPoint(1, 1));
    Input::Settle(true);
    for (auto& watched : keypads_) {
        if (Stands(*watched)) {
            watched->keypad->Delete();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    keypads_.clear();
    fields_.clear();
    MGlobalZuruecksetzen();
}

std::vector<std::string> HostileHost::Play(long steps) {
    std::fprintf(stderr, "hostile: seed %llu, %ld steps\n", static_cast<unsigned long long>(seed_),
                 steps);
    for (step_ = 0; step_ < steps && failures_.empty(); ++step_) {
        dyingStep = step_;
        refusalsAtStep_ = HostileField::Refusals();
        const long memory = test::Speicher();
        Step();
        Input::Settle(!Chance(4));
        Check();
        Prune();
        const long grown = test::Speicher() - memory;
        if (grown > kStepBound) {
            Violation("the step kept " + std::to_string(grown >> 20) + " MB");
        }
    }
    return failures_;
}

void HostileHost::Step() {
    if (!Current() || Chance(40)) {
        Note(Current() ? "create a keypad beside" : "create a keypad");
        if (Living() < kMostKeypads) {
            Create();
        }
        return;
    }
    if (Chance(3)) {
        HostStep(false);
    } else {
        OperatorStep();
    }
}

void HostileHost::OperatorStep() {
    const int what = Between(0, 13);
    const int id = Chance(4) ? 1 : 0;
    input_.Pause(Chance(4) ? Between(1, 300) : 1000);
    switch (what) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const QPoint at = OnKey();
            Note("click " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            input_.Click(at);
            break;
        }
        case 4: {
            const QPoint at = Chance(2) ? OnKey() : Anywhere();
            Note("press " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            input_.Press(at);
            break;
        }
        case 5: {
            const QPoint at = Chance(2) ? OnKey() : Anywhere();
            Note("release " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            input_.Release(at);
            break;
        }
        case 6: {
            const QPoint at = Anywhere();
            Note("move " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            input_.Move(at);
            break;
        }
        case 7:
        case 8: {
            const QPoint at = Chance(3) ? Anywhere() : OnKey();
            const std::string where = std::to_string(at.x()) + "," + std::to_string(at.y());
            if (!input_.Touches().count(id)) {
                Note("touch " + std::to_string(id) + " down " + where);
                input_.TouchPress(id, at);
            } else if (Chance(3)) {
                Note("touch " + std::to_string(id) + " move " + where);
                input_.TouchMove(id, at);
            } else {
                Note("touch " + std::to_string(id) + " up " + where);
                input_.TouchRelease(id, at);
            }
            break;
        }
        case 9:
        case 10:
        case 11: {
            const Qt::Key key = AnyKey();
            const int how = Between(0, 5);
            Qt::KeyboardModifiers modifiers;
            if (Chance(6)) {
                const Qt::KeyboardModifier any[] = {Qt::ShiftModifier, Qt::ControlModifier,
                                                    Qt::AltModifier, Qt::KeypadModifier};
                modifiers = any[Between(0, 3)];
            }
            Note("key " + std::to_string(key) +
                 (how == 0   ? " down"
                  : how == 1 ? " up"
                  : how == 2 ? " repeat"
                             : ""));
            if (how == 0) {
                input_.KeyPress(key, modifiers);
            } else if (how == 1) {
                input_.KeyRelease(key, modifiers);
            } else if (how == 2) {
                input_.KeyPress(key, modifiers, true);
            } else {
                input_.KeyPress(key, modifiers);
                input_.KeyRelease(key, modifiers);
            }
            break;
        }
        case 12:
            Note("tick");
            Current()->keypad->Tick();
            break;
        default:
            Note("deferred deletes");
            Input::Settle(true);
            break;
    }
}

void HostileHost::HostStep(bool inCallback) {
    Watched* watched = Current();
    if (!watched) {
        return;
    }
    switch (Between(0, 16)) {
        case 0:
            Note("delete");
            End(*watched, false);
            break;
        case 1:
            Note("deleteLater");
            End(*watched, true);
            break;
        case 2:
            Note("delete and create");
            End(*watched, Chance(2));
            if (Living() < kMostKeypads) {
                Create();
            }
            break;
        case 3:
        case 4:
        case 5:
            Open();
            break;
        case 6:
        case 7:
            Bind();
            break;
        case 8:
        case 9:
            ChangeMember();
            break;
        case 10:
            Fault();
            break;
        case 11:
            Rahmen();
            break;
        case 12: {
            const bool show = !Chance(3);
            Note(show ? "show" : "hide");
            watched->keypad->SetVisible(show);
            break;
        }
        case 13:
            Resize(!inCallback && Chance(3));
            break;
        case 14:
            ChangeParameters();
            break;
        case 15: {
            Note("switch keypad");
            std::vector<Watched*> living;
            for (auto& w : keypads_) {
                if (Stands(*w)) {
                    living.push_back(w.get());
                }
            }
            current_ = living[static_cast<size_t>(Between(0, static_cast<int>(living.size()) - 1))];
            break;
        }
        default:
            Note("set start false");
            watched->keypad->SetStart(false);
            break;
    }
}

void HostileHost::Listen(Callback callback) {
    ++heard_[static_cast<size_t>(callback)];
    if (depth_ >= kDeepest || !Chance(5)) {
        return;
    }
    ++depth_;
    const std::string before = doing_;
    doing_ += std::string(" / in ") + Name(callback) + ":";
    const size_t living = Living();
    HostStep(true);
    if (Living() < living) {
        ++deletedInCallbacks_;
    }
    doing_ = before;
    --depth_;
}

void HostileHost::OnFertig(Watched& watched) {
    const auto core = watched.core.lock();
    if (core && core->State().Variable) {
        Violation("Fertig while a field is still bound", &core->State());
    }
    watched.pendingFertig = false;
    Listen(Callback::Fertig);
}

void HostileHost::OnAenderung(Watched& watched) {
    const auto core = watched.core.lock();
    if (core && !core->State().Variable) {
        Violation("Aenderung with no field bound", &core->State());
    }
    watched.pendingFertig = true;
    Listen(Callback::Aenderung);
}

void HostileHost::Note(const std::string& what) {
    if (depth_ == 0) {
        doing_ = what;
    } else {
        doing_ += " " + what;
    }
    if (trace_) {
        std::fprintf(stderr, "%ld:%*s %s\n", step_, depth_ * 2, "", what.c_str());
    }
}

HostileHost::Watched* HostileHost::Current() {
    if (current_ && Stands(*current_)) {
        return current_;
    }
    for (auto& watched : keypads_) {
        if (Stands(*watched)) {
            current_ = watched.get();
            return current_;
        }
    }
    return nullptr;
}

size_t HostileHost::Living() const {
    return static_cast<size_t>(
        std::count_if(keypads_.begin(), keypads_.end(), [](const auto& w) { return Stands(*w); }));
}

// Keypads whose widget and core are both gone hear nothing more and are forgotten.
void HostileHost::Prune() {
    std::erase_if(keypads_, [this](const std::unique_ptr<Watched>& w) {
        const bool gone = w->keypad && !Stands(*w) && w->core.expired();
        if (gone && current_ == w.get()) {
            current_ = nullptr;
        }
        return gone;
    });
}

}  // namespace kelvo::hostile
