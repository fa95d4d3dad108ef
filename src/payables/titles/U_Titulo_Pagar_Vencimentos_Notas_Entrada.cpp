/*
 * Lists the payable titles of one incoming invoice in a read-only grid. The constructor wires
 * query, data source and grid but opens nothing. The caller stores the invoice key in
 * pb_Sequencial_Nota_Entrada, and FormShow binds it and runs the query, so the key must be set
 * before the form is shown.
 */
#include "payables/titles/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

using namespace ui;

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent *AOwner)
    : TF_Single_Form5(AOwner) {
    SetName(QStringLiteral("F_Titulo_Pagar_Vencimentos_Notas_Entrada"));
    SetCaption(QStringLiteral("Vencimentos da Nota de Entrada"));
    SetBounds(0, 0, 820, 320);
    Q_VencimentosNotaEntrada = new data::TQuery();
    // A title belongs to the invoice in one of two ways: a VENCIMENTOS_NOTA row ties it to this
    // invoice, or its own SEQUENCIAL_NOTA_ENTRADA does and it has no VENCIMENTOS_NOTA row at all.
    // The row wins: a title that names invoice 5 but has a row for invoice 7 is listed for 7, not
    // for 5. A title with several rows still appears once. An ORIGEM letter outside the CASE gives
    // null.
    Q_VencimentosNotaEntrada->SQL()
        << QStringLiteral("SELECT /*PRG #4044*/ CASE T.ORIGEM WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' "
                          "THEN 'Contatos'")
        << QStringLiteral(
               "  WHEN 'A' THEN 'Adiantamentos' WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões'")
        << QStringLiteral("  WHEN 'C' THEN 'Acadêmico' WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de "
                          "Pagamento' END AS ORIGEM,")
        << QStringLiteral("  T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO AS DESCRICAO_ESPECIE, "
                          "T.NUMERO_TITULO,")
        << QStringLiteral("  T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,")
        << QStringLiteral("  PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) AS VALOR_ABERTO,")
        << QStringLiteral("  PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) AS VALOR_LIQUIDADO")
        << QStringLiteral("  FROM VORNA_FIN.TITULO_PAGAR T")
        << QStringLiteral("  LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = "
                          "T.SEQUENCIAL_ESPECIE_TITULO")
        << QStringLiteral(
               " WHERE (T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NOT EXISTS (SELECT 1")
        << QStringLiteral("        FROM VORNA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = "
                          "T.SEQUENCIAL_TITULO_PAGAR))")
        << QStringLiteral("    OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM "
                          "VORNA_MAT.VENCIMENTOS_NOTA V")
        << QStringLiteral("        WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)")
        << QStringLiteral(" ORDER BY T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR");
    // Set at each opening, since the fields are looked up in the opened result.
    Q_VencimentosNotaEntrada->AfterOpen = [](data::TDataSet *d) {
        for (const char *n : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
            d->FieldByName(QString::fromLatin1(n)).DisplayFormat = QStringLiteral(",0.00");
    };
    DS_VencimentosNotaEntrada = new data::TDataSource();
    DS_VencimentosNotaEntrada->SetDataSet(Q_VencimentosNotaEntrada);
    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(DS_VencimentosNotaEntrada);
    // The first entry is spelled std::pair so that the plain braced ones after it take the same
    // type.
    for (auto [campo, titulo] : {std::pair{"ORIGEM", "Origem"},
                                 {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                                 {"CODIGO_ESPECIE", "Espécie"},
                                 {"NUMERO_TITULO", "Número Título"},
                                 {"DATA_EMISSAO", "Emissão"},
                                 {"DATA_VENCIMENTO", "Vencimento"},
                                 {"VALOR", "Valor"},
                                 {"VALOR_ABERTO", "Aberto"},
                                 {"VALOR_LIQUIDADO", "Liquidado"}}) {
        TColumn *c = DBGrid1->Columns()->Add();
        c->SetFieldName(QString::fromLatin1(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() {
    // Both objects were made with plain new and no owner, so they are freed here, the source
    // before the query it points to.
    delete DS_VencimentosNotaEntrada;
    delete Q_VencimentosNotaEntrada;
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(TObject *Sender) {
    TF_Single_Form5::FormShow(Sender);
    // Closing first makes a second showing run the query again with the current key.
    Q_VencimentosNotaEntrada->Close();
    Q_VencimentosNotaEntrada->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .SetValue(pb_Sequencial_Nota_Entrada);
    Q_VencimentosNotaEntrada->Open();
}
