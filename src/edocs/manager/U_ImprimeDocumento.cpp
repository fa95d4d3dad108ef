/*
 * Prints a registered document without a screen, from the model text stored in its database row
 * and the caller's parameters. Callers reach a printer through ImprimeDocumento, which returns the
 * registered implementation or else the report one. The other implementation here just keeps the
 * requests in a list.
 */
#include "edocs/manager/U_ImprimeDocumento.h"

#include "platform/report/ModeloRelatorio.h"


namespace {

// Not owned: whoever registers an object must keep it alive until another, or null, replaces it.
IImprimeDocumento *registrada_ = nullptr;

} // namespace

void TImprimeDocumentoStandIn::ImprimeDocumentoSemTela(const QList<TParametro> &Parametros, ui::TObject *,
                                                        qint64 IdDocumento) {
    Pedidos << TPedido{IdDocumento, Parametros};
}

TImprimeDocumentoStandIn &ImprimeDocumentoStandIn() {
    static TImprimeDocumentoStandIn standIn;
    return standIn;
}

void TImprimeDocumentoRelatorio::ImprimeDocumentoSemTela(const QList<TParametro> &Parametros, ui::TObject *,
                                                          qint64 IdDocumento) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT DESCRICAO, MODELO FROM VORNA_GER.DOCUMENTO WHERE ID_DOCUMENTO = CAST(:ID AS NUMERIC)"));
    q.ParamByName(QStringLiteral("ID")).SetValue(IdDocumento);
    q.Open();
    const QStringList modelo = q.IsEmpty() ? QStringList()
                                           : QStringList{q.Fields(0)->AsString(), q.Fields(1)->AsString()};
    // The size test comes first because a missing row leaves the list empty and modelo[1] would be
    // out of range.
    if (modelo.size() < 2 || modelo[1].trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("O documento %1 não tem modelo cadastrado: nada foi impresso.").arg(IdDocumento),
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    const QString descricao = modelo[0];
    if (!report::HaImpressoraNaEstacao()) {
        ui::MessageDlg(QStringLiteral("Nenhuma impressora instalada nesta estação: o documento \"%1\" não foi "
                                      "impresso.")
                           .arg(descricao),
                       ui::mtWarning, {ui::mbOK});
        return;
    }
    // the parameters as one record, each a text field of its name
    QStringList colunas;
    data::TQuery registro;
    for (int i = 0; i < Parametros.size(); ++i) {
        QString nome = Parametros[i].nome;
        // Parameter 0 named TOTAL becomes CAST(:P0 AS text) AS "TOTAL". A column name cannot be
        // bound, so quotes are stripped from it, while values travel as bound parameters.
        colunas << QStringLiteral("CAST(:P%1 AS text) AS \"%2\"").arg(i).arg(nome.replace(QLatin1Char('"'), QString()));
    }
    // Without parameters a dummy column is selected, so the query stays valid and the report still
    // has one record.
    registro.SetSQLText(QStringLiteral("SELECT ") +
                        (colunas.isEmpty() ? QStringLiteral("1 AS \"_\"") : colunas.join(QStringLiteral(", "))));
    for (int i = 0; i < Parametros.size(); ++i)
        registro.ParamByName(QStringLiteral("P%1").arg(i)).SetAsString(Parametros[i].valor);
    registro.Open();
    // The report is built over the open query, so registro is declared earlier and outlives it
    // through printing.
    std::unique_ptr<report::TReport> r = modelo::MontaRelatorio(modelo[1], registro);
    r->ReportTitle = descricao;
    report::ImprimeNaEstacao(*r, descricao);
}

IImprimeDocumento &ImprimeDocumento() {
    static TImprimeDocumentoRelatorio relatorio;
    return registrada_ ? *registrada_ : static_cast<IImprimeDocumento &>(relatorio);
}

// Returns the previous registration so the caller can put it back; null restores the default
// printer.
IImprimeDocumento *RegistraImprimeDocumento(IImprimeDocumento *impressora) {
    IImprimeDocumento *antiga = registrada_;
    registrada_ = impressora;
    return antiga;
}
