// Cadastros → "Entidade", "Unidade de Medida", "Cep" and "Solicitação de
// Limite de Crédito": the entity register's screens, opened as their openers in the ERP open them; and the
// demonstration step that prints the first rows of the entity list.
#include "erp-host/HostMenus.h"

#include "entities/core/U_CepCadastro.h"
#include "entities/core/U_Entidade2.h"
#include "entities/core/U_Unidade_Medida.h"
#include "entities/kinds/client/U_Solicita_Alteracao_Limite_Credito.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

namespace host {

namespace {

template <class Tela> void Abre(Tela *&global) {
    global = ui::CreateForm<Tela>(ui::Application);
    try {
        global->ShowModal();
    } catch (...) {
        ui::FreeAndNil(global);
        throw;
    }
    ui::FreeAndNil(global);
}

const bool entidade =
    RegisterMenuEntry("Cadastros", "&Entidade", [](HostContext &, bool) { Abre(F_Entidade2); });
const bool unidade =
    RegisterMenuEntry("Cadastros", "&Unidade de Medida", [](HostContext &, bool) { Abre(F_Unidade_Medida); });
const bool cep = RegisterMenuEntry("Cadastros", "&Cep", [](HostContext &, bool) { Abre(F_CepCadastro); });
// The vehicle register's stand-in: the driver's employee code of a vehicle
// (blank for a new driver), the third party made or edited through the entity
// list as the register calls it, and the code the vehicle keeps.
const bool veiculo = RegisterMenuEntry("Cadastros", "Veículo: motorista terceiro", [](HostContext &, bool) {
    QString codigo;
    if (!ui::InputQuery(QStringLiteral("Veículo"),
                        QStringLiteral("Código de funcionário do motorista (vazio: novo motorista)"), codigo))
        return;
    data::TQuery veiculo;
    veiculo.CachedUpdates = true;
    veiculo.SetSQLText(QStringLiteral("SELECT CAST(NULLIF(:MOTORISTA, '') AS numeric) AS CODIGO_FUNCIONARIO FROM DUAL"));
    veiculo.ParamByName(QStringLiteral("MOTORISTA")).SetAsString(codigo.trimmed());
    veiculo.Open();
    auto *lista = ui::CreateForm<TF_Entidade2>(nullptr);
    try {
        lista->FormShow(lista);
        lista->entidadeTerceiroPeloCadastroVeiculo(
            codigo.trimmed().isEmpty() ? QStringLiteral("INSERT") : QStringLiteral("UPDATE"), &veiculo);
    } catch (...) {
        lista->Free();
        throw;
    }
    lista->Free();
    const QString motorista = veiculo.FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsString();
    ui::ShowMessage(motorista.isEmpty() ? QStringLiteral("O veículo ficou sem motorista.")
                                        : QStringLiteral("Motorista do veículo: ") + motorista);
});
const bool limite = RegisterMenuEntry("Cadastros", "Solicitação de Limite de Crédito",
                                      [](HostContext &, bool) { Abre(F_Solicita_Alteracao_Limite_Credito); });

// The list as its show leaves it (active entities of every kind), without
// showing the window.
int entidadesCmd(HostContext &, const QStringList &) {
    auto *lista = ui::CreateForm<TF_Entidade2>(nullptr);
    int rc = 0;
    try {
        lista->FormShow(lista);
        data::TQuery *q = lista->qryEntidades.get();
        Say(QStringLiteral("Entidades ativas listadas: %1").arg(q->RecordCount()));
        q->First();
        for (int i = 0; i < 5 && !q->Eof(); ++i, q->Next())
            Say(QStringLiteral("  %1  %2  %3")
                    .arg(q->FieldByName("CODIGO_ENTIDADE").AsString(), -6)
                    .arg(q->FieldByName("CPF_CNPJ").AsString(), -20)
                    .arg(q->FieldByName("NOME").AsString()));
    } catch (const std::exception &e) {
        Say(QStringLiteral("FALHOU: ") + QString::fromUtf8(e.what()));
        rc = 1;
    }
    lista->Free();
    return rc;
}

const bool demo =
    RegisterDemoCommand("entidades", "entidades: as primeiras entidades da lista de entidades", entidadesCmd);

} // namespace

} // namespace host
