#include "QmlDienste.h"

#include <dlfcn.h>

#include <QtQml/qqmlinfo.h>
#include <QQmlEngine>
#include <filesystem>
#include <system_error>
#include <vector>

#include "QtVariant.h"
#include "common/Dienste.h"
#include "dienste/ProtokollFehlerDienst.h"
#include "dienste/TabellenParameterDienst.h"
#include "dienste/VerzeichnisPfadDienst.h"
#include "platform/Failure.h"

namespace kelvo::quick {

// What the registered services consult at every call: the singleton's settings of the moment.
struct DienstStand {
    std::shared_ptr<VerzeichnisPfadDienst> pfad;
    std::shared_ptr<TabellenParameterDienst> parameter;
    std::filesystem::path bilder;
    std::function<void(const std::string&)> melde;
};

namespace {

bool eigeneDienste = false;

// The stands of this thread's singletons, oldest first. The keypad's core keeps the path and
// parameter services it made as long as the thread runs, so they ask the newest singleton that
// is still there, not the one they were made for: a screen loaded again by a new engine is heard.
std::vector<std::weak_ptr<DienstStand>>& Staende() {
    thread_local std::vector<std::weak_ptr<DienstStand>> staende;
    return staende;
}

std::shared_ptr<DienstStand> Neuester() {
    auto& staende = Staende();
    while (!staende.empty()) {
        if (auto stand = staende.back().lock()) {
            return stand;
        }
        staende.pop_back();
    }
    return nullptr;
}

std::shared_ptr<DienstStand> Lebend() {
    auto lebend = Neuester();
    if (!lebend) {
        throw Failure(failure::kObjectNotSet);
    }
    return lebend;
}

class LebenderPfadDienst : public PfadDienst {
  public:
    std::string HolePfad(const std::string& datei) override {
        const auto pfad = Lebend()->pfad;
        return pfad->HolePfad(datei);
    }
};

class LebenderParameterDienst : public ParameterDienst {
  public:
    Variant HoleParameter(const std::string& name) override {
        const auto parameter = Lebend()->parameter;
        return parameter->HoleParameter(name);
    }
};

TabellenParameterDienst::Tabelle AlsTabelle(const QVariantMap& parameter, QObject* warner) {
    TabellenParameterDienst::Tabelle tabelle;
    for (auto it = parameter.begin(); it != parameter.end(); ++it) {
        try {
            tabelle[it.key().toStdString()] = FromQt(it.value());
        } catch (const Failure&) {
            qmlWarning(warner) << "Dienste: the parameter " << it.key()
                               << " is no number, text or Boolean";
        }
    }
    return tabelle;
}

QString AlsText(const std::filesystem::path& pfad) {
    return QString::fromStdString(pfad.string());
}

}  // namespace

QmlDienste::QmlDienste(QObject* parent) : QObject(parent), stand_(std::make_shared<DienstStand>()) {
    stand_->bilder = InstallierteBilder().toStdString();
    stand_->pfad = std::make_shared<VerzeichnisPfadDienst>(stand_->bilder);
    stand_->parameter =
        std::make_shared<TabellenParameterDienst>(TabellenParameterDienst::Tabelle{});
    stand_->melde = [this](const std::string& zeile) { Melde(QString::fromStdString(zeile)); };
    if (eigeneDienste) {
        return;
    }
    Staende().push_back(stand_);
    RegistrierePfadDienst([] { return std::make_shared<LebenderPfadDienst>(); });
    RegistriereParameterDienst([] { return std::make_shared<LebenderParameterDienst>(); });
    RegistriereFehlerDienst([]() -> std::shared_ptr<Dispatch> {
        return std::make_shared<ProtokollFehlerDienst>([](const std::string& zeile) {
            if (const auto lebend = Neuester()) {
                lebend->melde(zeile);
            }
        });
    });
}

QmlDienste::~QmlDienste() = default;

QmlDienste* QmlDienste::create(QQmlEngine*, QJSEngine*) {
    return new QmlDienste;
}

QString QmlDienste::bilder() const {
    return AlsText(stand_->bilder);
}

void QmlDienste::setBilder(const QString& verzeichnis) {
    const std::filesystem::path neu =
        verzeichnis.isEmpty() ? InstallierteBilder().toStdString() : verzeichnis.toStdString();
    if (neu == stand_->bilder) {
        return;
    }
    stand_->bilder = neu;
    stand_->pfad = std::make_shared<VerzeichnisPfadDienst>(neu);
    emit bilderChanged();
}

void QmlDienste::setParameter(const QVariantMap& parameter) {
    if (parameter == parameter_) {
        return;
    }
    parameter_ = parameter;
    stand_->parameter = std::make_shared<TabellenParameterDienst>(AlsTabelle(parameter_, this));
    emit parameterChanged();
}

void QmlDienste::setParameterDatei(const QString& datei) {
    if (datei == parameterDatei_) {
        return;
    }
    parameterDatei_ = datei;
    emit parameterDateiChanged();
    if (datei.isEmpty()) {
        return;
    }
    try {
        QVariantMap gelesen;
        for (const auto& [name, wert] : TabellenParameterDienst::LiesDatei(datei.toStdString())) {
            gelesen.insert(QString::fromStdString(name),
                           ToQt(wert, QMetaType::fromType<QVariant>(), "."));
        }
        setParameter(gelesen);
    } catch (const Failure& f) {
        qmlWarning(this) << "Dienste: the parameter file " << datei << " cannot be read ("
                         << QString::fromStdString(f.Description()) << ")";
    }
}

void QmlDienste::Melde(const QString& zeile) {
    protokoll_.append(zeile);
    if (protokoll_.size() > kProtokollZeilen) {
        protokoll_.remove(0, protokoll_.size() - kProtokollZeilen);
    }
    // Nobody on the screen listens: the report goes where Qt's messages go, so it is not lost.
    if (!isSignalConnected(QMetaMethod::fromSignal(&QmlDienste::gemeldet))) {
        qWarning().noquote() << zeile;
    }
    emit protokollChanged();
    emit gemeldet(zeile);
}

QString QmlDienste::InstallierteBilder() {
    std::vector<std::filesystem::path> kandidaten;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&QmlDienste::InstallierteBilder), &info) != 0 &&
        info.dli_fname) {
        // The way from the library's directory to the pictures is fixed when the build is
        // configured; a build tree that was not installed has them in its sources.
        kandidaten.push_back(std::filesystem::path(info.dli_fname).parent_path() /
                             KELVO_LIB_TO_PICTURES);
    }
    kandidaten.emplace_back(KELVO_SOURCE_ASSETS_DIR);
    for (const auto& verzeichnis : kandidaten) {
        std::error_code fehler;
        if (std::filesystem::is_directory(verzeichnis / "Standard", fehler)) {
            return AlsText(verzeichnis.lexically_normal());
        }
    }
    return AlsText(kandidaten.front().lexically_normal());
}

void QmlDienste::EigeneDiensteDesHosts() {
    eigeneDienste = true;
}

}  // namespace kelvo::quick
