#include "frame/K40213_QV52704.h"

#include "frame/U_Datamodule_Library.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/lang/ToolkitTranslations.h"
#include "platform/lang/Lang.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QApplication>
#include <QMetaObject>
#include <QtGlobal>

#include <algorithm>
#include <vector>

QString ShortDateFormat;

QString DateToStr(const QDate &d) {
    if (!d.isValid()) return {};
    return data::FormatDateTime(ShortDateFormat.isEmpty() ? QStringLiteral("dd/mm/yyyy") : ShortDateFormat,
                                QDateTime(d, QTime(0, 0)));
}

QDate StrToDate(const QString &s) {
    // dd/mm/yyyy (also dd/mm/yy, years 00-49 in the 2000s)
    const QStringList p = s.trimmed().split('/');
    if (p.size() != 3) return {};
    bool okd = false, okm = false, oky = false;
    const int d = p[0].toInt(&okd), m = p[1].toInt(&okm);
    int y = p[2].toInt(&oky);
    if (!okd || !okm || !oky) return {};
    if (p[2].size() <= 2) y += y < 50 ? 2000 : 1900;
    return QDate(y, m, d);
}

namespace frame {

std::function<void()> InstalaTratadorDeErros;

namespace {

struct ObjetoGlobal {
    int ordem;
    QString nome;
    std::function<void()> cria, libera;
};

std::vector<ObjetoGlobal> &ObjetosGlobais() {
    static std::vector<ObjetoGlobal> lista;
    return lista;
}

bool g_iniciada = false;
bool g_cargaPendente = true; // the load-time start-up has not run yet
bool g_rotinaFinal = false;

// What LibExit leaves to the library's application object (the report
// lookup dialog, screens shown non-modally) goes when the application does:
// freed while the toolkit is still whole, not among the process's last
// static destructors.
void LiberaComAplicacao() {
    g_rotinaFinal = false;
    if (!ui::Application) return;
    for (int i = ui::Application->ComponentCount() - 1; i >= 0; --i) {
        if (i >= ui::Application->ComponentCount()) continue;
        try {
            ui::Application->Components(i)->Free();
        } catch (...) {
        }
    }
}

const QString kMensagemRelogio =
    QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

} // namespace

bool RegistraObjetoGlobal(int ordem, const QString &nome, std::function<void()> cria,
                          std::function<void()> libera) {
    auto &lista = ObjetosGlobais();
    lista.push_back({ordem, nome, std::move(cria), std::move(libera)});
    std::stable_sort(lista.begin(), lista.end(),
                     [](const ObjetoGlobal &a, const ObjetoGlobal &b) { return a.ordem < b.ordem; });
    return true;
}

bool BibliotecaIniciada() {
    return g_iniciada;
}

void IniciaBiblioteca() {
    g_cargaPendente = false;
    if (g_iniciada) return;
    g_iniciada = true;
    if (!g_rotinaFinal && QCoreApplication::instance()) {
        qAddPostRoutine(LiberaComAplicacao);
        g_rotinaFinal = true;
    }
    // 1. The grid components need no units loader in this toolkit.
    // 2. The lookup dialogs (F_PesquisaGlobal, F_PesquisaGlobal2,
    //    F_PesquisaGlobal5, F_PesquisaGlobal5Report) and the error dialog
    //    F_Erro, in that order, as their units registered them; then the
    //    data module, last.
    for (const ObjetoGlobal &o : ObjetosGlobais())
        if (o.cria) o.cria();
    DataModule_Library = ui::CreateForm<TDataModule_Library>(ui::Application);
    // 3. Dates the library writes or reads without a format of their own.
    ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    // No database access here: "Data_Base" stays unconnected until DBSync.
}

bool RelogiosCompativeis(const QDateTime &Servidor, const QDateTime &Local) {
    // To the millisecond of the local clock: exactly three hours either way
    // still passes, a fraction of a second more does not.
    const qint64 diferenca = Local.toMSecsSinceEpoch() - Servidor.toMSecsSinceEpoch();
    constexpr qint64 limite = 3 * 3600 * 1000; // 0.125 day
    return diferenca >= -limite && diferenca <= limite;
}

void MostraFormulario(ui::TCustomForm *&Formulario, bool Modal) {
    if (!Formulario) return;
    if (!Modal) {
        // Stays in its variable; freed with the application object.
        Formulario->Show();
        return;
    }
    struct Libera {
        ui::TCustomForm *&f;
        ~Libera() { ui::FreeAndNil(f); }
    } libera{Formulario};
    if (!RelogiosCompativeis(DataServidor(), QDateTime::currentDateTime())) {
        ui::MessageDlg(kMensagemRelogio, ui::mtWarning, {ui::mbOK});
        return;
    }
    Formulario->ShowModal();
}

bool ExecutaExportacao(const char *nome, const std::function<void()> &corpo) {
    try {
        corpo();
        return true;
    } catch (const data::EAbort &) {
        return false;
    } catch (const std::exception &e) {
        qWarning("%s: %s", nome, e.what());
        try {
            if (ui::Application) ui::Application->ShowException(e);
        } catch (...) {
        }
    } catch (...) {
        qWarning("%s: erro desconhecido", nome);
    }
    return false;
}

namespace {

// When the host loads the library into a running application, start-up
// follows as soon as its event loop turns (after every unit's static
// initialisation, whatever their order); DBSync runs it earlier when needed.
struct Carga {
    Carga() {
        if (qobject_cast<QApplication *>(QCoreApplication::instance()))
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    // Inside the host's event loop: a failure is reported,
                    // never thrown through it.
                    ui::Dispatcher::Run(nullptr, [] {
                        if (g_cargaPendente) IniciaBiblioteca();
                    });
                },
                Qt::QueuedConnection);
    }
    // Unloaded before the application ends: nothing may call back into us.
    ~Carga() {
        if (g_rotinaFinal) qRemovePostRoutine(LiberaComAplicacao);
    }
} g_carga;

void Sincroniza(PGconn *Handle) {
    // Without the host's connection the library would connect by itself to
    // whatever its own settings name and report the hand-over as done.
    if (!Handle) throw data::Exception("DBSync: a conexão do host não foi informada.");
    IniciaBiblioteca();
    // 1. Dialogs of the library are owned by the screens layer's application
    //    object; there is no separate window handle to take over.
    // 2. Unhandled exceptions of the screens go to the error dialog.
    if (InstalaTratadorDeErros) InstalaTratadorDeErros();
    // 3. Work in the host's session from here on.
    data::TDatabase *db = DataModule_Library->Database1;
    db->CloseDataSets();
    db->Close();
    db->SetHandle(Handle);
    // 4. The host's lines for the library (the rows are deleted).
    const QString linhas = LeParametrosSessao();
    // 5. They replace the whole parameter list; the connection is the same.
    db->SetHandle(nullptr);
    db->Params = linhas.isEmpty() ? QStringList() : linhas.split('\n');
    db->SetHandle(Handle);
    // 6. The user-interface language (1 when missing or not a number).
    bool ok = false;
    int idioma = db->ParamValue("LANGUAGE").trimmed().toInt(&ok);
    if (!ok) idioma = lang::Portuguese;
    DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(idioma);
    lang::InstallToolkitTranslations(idioma);
}

void Finaliza() {
    // The objects of the later units, in their order, then the data module;
    // each variable is cleared before its object goes.
    for (const ObjetoGlobal &o : ObjetosGlobais())
        if (o.libera) o.libera();
    ui::FreeAndNil(DataModule_Library);
    g_iniciada = false;
}

} // namespace
} // namespace frame

extern "C" {

__attribute__((visibility("default"))) void DBSync(PGconn *Handle) {
    frame::ExecutaExportacao("DBSync", [&] { frame::Sincroniza(Handle); });
}

__attribute__((visibility("default"))) void LibExit() {
    frame::ExecutaExportacao("LibExit", [] { frame::Finaliza(); });
}

} // extern "C"
