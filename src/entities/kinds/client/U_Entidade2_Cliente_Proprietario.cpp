/*
 * Builds the dialog for entering one owner of a client and, separately, checks an owner record.
 * The form's edits are bound to the data source its creator passes in, so typed values reach the
 * dataset without copying code here. The check reads that kind of record from a dataset and shares
 * no state with the form. It reports refusal by exception or abort, so a normal return means the
 * record passed.
 */
#include "entities/kinds/client/U_Entidade2_Cliente_Proprietario.h"

#include "entities/kinds/client/RegrasCliente.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/CheckCGC.h"
#include "frame/forms/CheckCPF.h"

#include <QRegularExpression>

using namespace ui;

TF_Entidade2_Cliente_Proprietario::TF_Entidade2_Cliente_Proprietario(TComponent *AOwner,
                                                                     data::TDataSource *ds)
    : TF_DialogoFornecedor(AOwner, QStringLiteral("grava_proprietario")) {
    SetName(QStringLiteral("F_Entidade2_Cliente_Proprietario"));
    SetCaption(QStringLiteral("Cliente Proprietário"));
    SetBounds(0, 0, 520, 200);
    // Each call stacks a 15-pixel label and a 21-pixel edit that starts 16 pixels lower, so a
    // field takes 37 pixels: the one at y = 48 ends at 85, clear of the row at 96.
    auto campo = [&](const QString &nome, const QString &rotulo, const QString &field, int x, int y, int w) {
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + nome, this);
        l->SetCaption(rotulo);
        l->SetBounds(x, y, w, 15);
        auto *e = Make<TDBEdit>(this, QStringLiteral("dbe") + nome, this);
        e->SetDataSource(ds);
        e->SetDataField(field);
        e->SetBounds(x, y + 16, w, 21);
        return e;
    };
    dbeNome = campo(QStringLiteral("Nome"), QStringLiteral("Nome"), QStringLiteral("NOME"), 8, 48, 490);
    dbeNome->SetCharCase(ecUpperCase);
    dbeCPF = campo(QStringLiteral("CPF"), QStringLiteral("CPF/CNPJ"), QStringLiteral("CPF"), 8, 96, 150);
    // Fourteen characters hold a bare CNPJ (14) or CPF (11); a punctuated CNPJ needs 18 and would
    // not fit, hence the hint.
    dbeCPF->SetMaxLength(14);
    dbeCPF->SetHint(QStringLiteral("Não usar Formatação"));
    dbePercentual = campo(QStringLiteral("Percentual"), QStringLiteral("Percentual"),
                          QStringLiteral("PERCENTUAL"), 170, 96, 90);
    dbeDataEntrada = campo(QStringLiteral("DataEntrada"), QStringLiteral("Data Entrada"),
                           QStringLiteral("DATA_ENTRADA"), 270, 96, 100);
    CheckCPF1 = new TCheckCPF(this);
    CheckCGC1 = new TCheckCGC(this);
    FirstTabField = dbeNome;
}

namespace cliente {

// The dataset must stand on the owner being saved. percentualAnterior is the share already stored
// for that row, and must be 0 for a new one, or the total comes out too low.
void ConfereProprietario(data::TDataSet *d, const QString &documentoEntidade,
                         data::Currency percentualAnterior) {
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    const QString documento = c("CPF").AsString().trimmed();
    if (LeConfiguracao(QStringLiteral("validar_cnpj_cpf")).toInt() == 1) {
        const QString erro = ConfereDocumentoProprietario(documento);
        if (!erro.isEmpty()) throw data::Exception(erro);
    }
    // Any setting other than 1 ends the check here, skipping the self-ownership, share total and
    // shared-owner tests alike.
    if (LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() != 1) return;
    auto digitos = [](QString s) { return s.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]"))); };
    // Punctuation is dropped from both sides, so 123.456.789-09 equals 12345678909. A blank
    // document is let through, as it identifies nobody.
    if (!documento.isEmpty() && digitos(documento) == digitos(documentoEntidade))
        throw data::Exception(QStringLiteral("CPF/CNPJ Inválido !"));
    const QVariant cliente = c("CODIGO_CLIENTE").Value();
    // the shares as stored, the one being changed replaced by its new value
    data::TQuery soma;
    soma.SQL() << QStringLiteral(
        "SELECT COALESCE(SUM(PERCENTUAL), 0) AS TOTAL FROM VORNA_FIN.CLIENTE_PROPRIETARIO "
        "WHERE CODIGO_CLIENTE = :CLIENTE");
    soma.ParamByName(QStringLiteral("CLIENTE")).SetValue(cliente);
    soma.Open();
    // With 80 stored, 20 of it from this row, a new share of 30 gives 80 - 20 + 30 = 90.
    const data::Currency total = soma.FieldByName(QStringLiteral("TOTAL")).AsCurrency() - percentualAnterior +
                                 c("PERCENTUAL").AsCurrency();
    switch (ComparaParticipacao(total)) {
    case -1:
        // A low total only warns, since owners are entered one at a time and the sum may reach 100
        // later.
        MessageDlg(QStringLiteral("Percentual sobre participação não Excedeu 100%"), mtWarning, {mbOK});
        break;
    case 1:
        throw data::Exception(QStringLiteral("Percentual sobre participação Excede 100%"));
    default:
        break;
    }
    data::TQuery outros;
    outros.SQL() << QStringLiteral(
        "SELECT DISTINCT CODIGO_CLIENTE FROM VORNA_FIN.CLIENTE_PROPRIETARIO WHERE CPF = :CPF "
        "AND CODIGO_CLIENTE <> :CLIENTE ORDER BY CODIGO_CLIENTE");
    outros.ParamByName(QStringLiteral("CPF")).SetAsString(documento);
    outros.ParamByName(QStringLiteral("CLIENTE")).SetValue(cliente);
    outros.Open();
    QStringList codigos;
    for (outros.First(); !outros.Eof(); outros.Next())
        codigos << outros.Fields(0)->AsString();
    if (codigos.isEmpty()) return;
    // Anything but Yes, including closing the box, counts as refusal.
    if (MessageDlg(QStringLiteral("O sócio ") + c("NOME").AsString() +
                       QStringLiteral(" é também sócio do(s) seguinte(s) cliente(s): ") +
                       codigos.join(QStringLiteral(", ")) + QStringLiteral(".") +
                       QStringLiteral(" Deseja continuar o Cadastramento do mesmo?"),
                   mtInformation, mbYesNo) != mrYes)
        data::Abort(); // the user stops the save
}

} // namespace cliente
