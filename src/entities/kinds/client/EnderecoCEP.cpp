/*
 * Looks up postal codes in the local register and in the F_CEP service, and writes the results
 * into the address columns the caller names in CamposEndereco. AplicaServicoCEP queries the
 * service, which leaves its answer in F_CEP->Dados, and PreencheEnderecoCEP copies that shared
 * answer into the row. The copy therefore depends on a successful query having run before it. No
 * function here posts the row.
 */
#include "entities/kinds/client/EnderecoCEP.h"

#include "entities/core/U_CEP.h"

using namespace ui;

namespace cliente {

QString ListaCEP() {
    // The search text is matched with LIKE as bound, so any wildcards must already be in
    // :WordSearch.
    return QStringLiteral(
        "SELECT C.CEP AS \"CEP\", C.LOGRADOURO AS \"Logradouro\", CI.DESCRICAO AS \"Cidade\", CI.UF "
        "AS \"Estado\" FROM VORNA_FIN.CEP C JOIN VORNA_FIN.CIDADE CI ON CI.ID_CIDADE = "
        "C.CODIGO_CIDADE WHERE CI.DESCRICAO LIKE :WordSearch ORDER BY C.CEP");
}

bool CEPComCidade(const QString &cep) {
    data::TQuery q;
    q.SQL() << QStringLiteral(
        "SELECT 1 FROM VORNA_FIN.CEP C JOIN VORNA_FIN.CIDADE CI ON CI.CODIGO = C.CODIGO_CIDADE "
        "WHERE C.CEP = :CEP");
    q.ParamByName(QStringLiteral("CEP")).SetAsString(cep);
    q.Open();
    return !q.IsEmpty();
}

void AvisaCEPSemCidade(const QString &cep) {
    // An empty code passes silently. The message is a warning without an abort, so the typed code
    // stays.
    if (!cep.isEmpty() && !CEPComCidade(cep)) MessageDlg(QStringLiteral("CEP Inválido!!"), mtWarning, {mbOK});
}

bool AplicaCidadeRegistro(data::TDataSet *d, const CamposEndereco &c, const QString &cep,
                          bool limpaSemCidade) {
    data::TQuery cidade;
    cidade.SQL() << QStringLiteral(
        "SELECT CI.DESCRICAO, CI.UF FROM VORNA_FIN.CEP C JOIN VORNA_FIN.CIDADE CI ON "
        "CI.ID_CIDADE = C.CODIGO_CIDADE WHERE C.CEP = :CEP");
    cidade.ParamByName(QStringLiteral("CEP")).SetAsString(cep);
    cidade.Open();
    const bool achou = !cidade.IsEmpty();
    // A code not found without `limpaSemCidade` leaves both columns as they are; with it, they are
    // set to null.
    if (achou || limpaSemCidade) {
        d->FieldByName(c.cidade).SetValue(achou ? cidade.FieldByName(QStringLiteral("DESCRICAO")).Value()
                                                : QVariant());
        d->FieldByName(c.uf).SetValue(achou ? cidade.FieldByName(QStringLiteral("UF")).Value() : QVariant());
    }
    return achou;
}

bool AplicaServicoCEP(data::TDataSet *d, const CamposEndereco &c, const QString &cep,
                      bool aceitaNaoEncontrado, TDBEdit *rua, TDBEdit *bairro, TWinControl *numero) {
    // Without the service form the answer is false, the same as for a tolerated code not found, so
    // callers cannot tell the two apart.
    if (!F_CEP) return false;
    const int r = F_CEP->Consulta(cep);
    if (r == -1) {
        if (aceitaNaoEncontrado) return false;
        MessageDlg(QStringLiteral("CEP não encontrado!"), mtWarning, {mbOK});
        // Abort must not return: otherwise -1 would fall into the next test and also be reported
        // as a communication failure.
        data::Abort();
    }
    if (r != 0) {
        MessageDlg(QStringLiteral("Falha na Comunicação!"), mtError, {mbOK});
        data::Abort();
    }
    PreencheEnderecoCEP(d, c, rua, bairro, numero);
    return true;
}

void PreencheEnderecoCEP(data::TDataSet *d, const CamposEndereco &c, TDBEdit *rua, TDBEdit *bairro,
                         TWinControl *numero) {
    if (!F_CEP) return;
    const TDadosCEP &r0 = F_CEP->Dados;
    // The four columns are overwritten even where the answer is empty, so no part of the previous
    // address remains beside the new one.
    d->FieldByName(c.endereco).SetAsString(r0.Endereco);
    d->FieldByName(c.bairro).SetAsString(r0.Bairro);
    d->FieldByName(c.cidade).SetAsString(r0.Municipio);
    d->FieldByName(c.uf).SetAsString(r0.UF);
    // what the service did not give is typed by hand
    for (const auto &[e, v] : {std::pair{rua, r0.Endereco}, std::pair{bairro, r0.Bairro}}) {
        // An edit is locked and greyed when the service supplied its value. `rua` and `bairro`
        // must not be null, unlike `numero`.
        e->SetEnabled(v.isEmpty());
        e->SetColor(v.isEmpty() ? clWhite : clMenu);
    }
    try {
        // Moving the focus is a convenience; an exception from it is swallowed so that the address
        // already filled in still stands.
        if (numero && numero->CanFocus()) numero->SetFocus();
    } catch (...) {
    }
}

} // namespace cliente
