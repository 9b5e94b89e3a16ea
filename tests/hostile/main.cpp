#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Fronts.h"
#include "HostileHost.h"
#include "wayland/Beenden.h"

// The hostile host for longer runs by hand:
//   kelvo_hostile [--front widget|quick | --all] [--seed N] [--seeds COUNT] [--steps N] [--trace]
// plays COUNT seeds from N (the environment's KELVO_HOSTILE_SEED and KELVO_HOSTILE_STEPS give
// the defaults) against the Qt Widgets keypad, the Qt Quick one, or every front end built, on the
// offscreen platform unless another is set. Exits 1 at the first seed that breaks a rule, after
// printing how to replay it.
int main(int argc, char** argv) {
    auto number = [](const char* text, unsigned long long fallback) {
        return text ? std::strtoull(text, nullptr, 10) : fallback;
    };
    unsigned long long seed = number(std::getenv("KELVO_HOSTILE_SEED"), 1);
    unsigned long long seeds = 1;
    long steps = static_cast<long>(number(std::getenv("KELVO_HOSTILE_STEPS"), 10000));
    bool trace = false;
    std::vector<std::string> fronts = {"widget"};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--seed" && value) {
            seed = number(value, seed);
            ++i;
        } else if (arg == "--seeds" && value) {
            seeds = number(value, seeds);
            ++i;
        } else if (arg == "--steps" && value) {
            steps = static_cast<long>(number(value, 0));
            ++i;
        } else if (arg == "--front" && value) {
            fronts = {value};
            ++i;
        } else if (arg == "--all") {
            fronts = kelvo::hostile::FrontEnds();
        } else if (arg == "--trace") {
            trace = true;
        } else {
            std::fprintf(
                stderr,
                "usage: kelvo_hostile [--front widget|quick | --all] [--seed N] [--seeds COUNT] "
                "[--steps N] [--trace]\n");
            return 2;
        }
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    for (const std::string& front : fronts) {
        const auto screen = kelvo::hostile::MakeScreen(front);
        if (!screen) {
            std::fprintf(stderr, "kelvo_hostile: no front end %s in this build\n", front.c_str());
            return kelvo::test::Beenden(2);
        }
        long deleted = 0;
        for (unsigned long long s = seed; s < seed + seeds; ++s) {
            kelvo::hostile::HostileHost host(*screen, s, KELVO_ASSETS_DIR);
            host.Trace(trace);
            const auto failures = host.Play(steps);
            for (const auto& failure : failures) {
                std::fprintf(stderr, "%s --front %s\n", failure.c_str(), front.c_str());
            }
            if (!failures.empty()) {
                return kelvo::test::Beenden(1);
            }
            deleted += host.DeletedInCallbacks();
        }
        std::printf(
            "hostile: %s: %llu seeds of %ld steps from seed %llu held; %ld keypads "
            "deleted inside a callback\n",
            front.c_str(), seeds, steps, seed, deleted);
    }
    return kelvo::test::Beenden(0);
}
