// The checks run before an incoming-invoice header row is posted: the stored
// invoice and its electronic document, the codes filled from the CNPJ/CPF
// numbers, the dates against the delivered purchase orders and the returned
// sales orders, the ledger account and cost object under the unified chart,
// the category change and the NF-e access key. A refusal shows its message
// (bringing "Dados" and a field to the front where it names one) and ends
// the post silently; the row keeps what was typed and what the earlier steps
// set.
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"

using namespace ui;

namespace {

// The page is brought forward before the focus is set, because a control on a hidden page cannot
// take it. Abort does not return, so callers need no else after a refusal.
[[noreturn]] void Recusa(TF_NotasEntradaDetalhe *d, const QString &texto, TMsgDlgType tipo, TWinControl *foco,
                         bool dados) {
    MessageDlg(texto, tipo, {mbOK});
    if (dados) d->PageControl1->SetActivePage(d->TabSheet1);
    if (foco) d->SetActiveControl(foco);
    data::Abort();
}

bool Vazio(const data::TField &f) {
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

// Null becomes an empty text, so null and blank compare equal in the checks below. The comparison
// stays textual: "1" and "001" differ.
QString Texto(const data::TField &f) {
    return f.IsNull() ? QString() : f.AsString().trimmed();
}

// The code of the first register row whose CNPJ/CPF is the number typed,
// compared without marks (a CNPJ may carry letters), 0 when none.
qint64 CodigoPorCGC(const char *tabela, const char *chave, const QString &cgc) {
    // Table and key names cannot be bound as parameters and go into the SQL text, so they must be
    // constants of the code; the typed number is bound. Both sides lose their marks and go to
    // upper case, so "12.AB-3" finds "12ab3". When several rows share a number, the lowest code is
    // taken.
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT %1 AS CODIGO FROM %2").arg(QLatin1String(chave), QLatin1String(tabela))
            << QStringLiteral(" WHERE UPPER(REGEXP_REPLACE(CGC, '[^0-9A-Za-z]', '', 'g')) =")
            << QStringLiteral("       UPPER(REGEXP_REPLACE(CAST(:CGC AS varchar), '[^0-9A-Za-z]', '', 'g'))")
            << QStringLiteral(" ORDER BY %1 LIMIT 1").arg(QLatin1String(chave));
    q.ParamByName(QStringLiteral("CGC")).SetAsString(cgc);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CODIGO")).AsLargeInt();
}

} // namespace

// The first refusal ends the sequence, so later steps can count on earlier ones: the access-key
// check, for instance, runs only with a model present and the supplier's code already filled.
// Values come from the row being posted; what the database holds is queried by the row's key.
void TF_NotasEntrada::Q_Nota_EntradaBeforePost(data::TDataSet *DataSet) {
    // While this flag is set, a post skips all the checks and leaves the derived codes alone.
    if (atualizandoDerivada_) return;
    data::TDataSet &n = *DataSet;
    TF_NotasEntradaDetalhe *d = F_NotasEntradaDetalhe;
    auto campo = [&n](const char *c) -> data::TField & { return n.FieldByName(QString::fromLatin1(c)); };
    // A row not yet stored has no counterpart in the queries by this key, and a null key matches
    // nothing in SQL, so those checks then pass.
    const QVariant chave = campo("SEQUENCIAL_NOTA_ENTRADA").Value();

    // the document model
    if (Vazio(campo("CODIGO_MODELO_DOCUMENTO")))
        Recusa(d, QStringLiteral("É necessário informar o Modelo do Documento na Aba Dados! "), mtError,
               d->DBEdtModeloDocumento, true);

    // renumbering of an invoice with an electronic document
    {
        // The inner join limits the block to invoices linked to an electronic document; the others
        // give no row and skip it.
        data::TQuery s;
        s.SQL() << QStringLiteral("SELECT N.NOTA_ENTRADA, NF.SITUACAO, NF.SERIE, NF.ESPECIE, C.IMPRIME_NOTA_DEVOLUCAO")
                << QStringLiteral("  FROM VORNA_MAT.NOTA_ENTRADA N")
                << QStringLiteral("  JOIN VORNA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL")
                << QStringLiteral("  LEFT JOIN VORNA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.ID_CATEGORIA_NOTA_ENTRADA = "
                                  "N.ID_CATEGORIA_NOTA_ENTRADA")
                << QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_ENTRADA = CAST(:S AS numeric)");
        s.ParamByName(QStringLiteral("S")).SetValue(chave);
        s.Open();
        if (!s.IsEmpty()) {
            const bool renumerada = Texto(s.FieldByName(QStringLiteral("NOTA_ENTRADA"))) != Texto(campo("NOTA_ENTRADA"));
            // a transmitted document keeps its number, whatever else changes with it
            if (renumerada && Texto(s.FieldByName(QStringLiteral("SITUACAO"))) == QLatin1String("A"))
                Recusa(d, QStringLiteral("Esta nota já foi transmitida, impossível alterar sua numeração!"), mtError,
                       d->DBEdit4, false);
            // The number is compared with the stored invoice, but species and series with the
            // linked electronic document. Going from series 1 to 2 with the number kept makes
            // mudou true while renumerada stays false, so only the category can refuse it.
            const bool mudou = renumerada || Texto(campo("ESPECIE")) != Texto(s.FieldByName(QStringLiteral("ESPECIE"))) ||
                               Texto(campo("SERIE")) != Texto(s.FieldByName(QStringLiteral("SERIE")));
            if (mudou && s.FieldByName(QStringLiteral("IMPRIME_NOTA_DEVOLUCAO")).AsInteger() == 1)
                Recusa(d,
                       QStringLiteral("Não é permitido alterar série, espécie ou numeração de notas quando Categoria "
                                      "Imprime Nota Devolução! Pois notas com esta opção são transmitidas!"),
                       mtError, d->DBEdit4, false);
        }
    }

    // the supplier's and the client's codes follow the numbers typed
    if (!Vazio(campo("CGC_FORNECEDOR")))
        campo("CODIGO_FORNECEDOR").SetValue(CodigoPorCGC("VORNA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
                                                         Texto(campo("CGC_FORNECEDOR"))));
    // For supplier and client alike, a number without a match sets the code to 0 in place of any
    // earlier one, while a blank number leaves the code as it was.
    if (!Vazio(campo("CGC_CLIENTE")))
        campo("CODIGO_CLIENTE").SetValue(CodigoPorCGC("VORNA_FIN.CLIENTE", "CODIGO_CLIENTE", Texto(campo("CGC_CLIENTE"))));

    // issue date against the delivered purchase orders
    data::TField &emissao = campo("DATA_EMISSAO");
    // The query runs only when the date was changed and the editor asks for the check, so
    // reposting an invoice with its old date is not refused here.
    if (emissao.Value() != emissao.OldValue() && d->validar_emissao_compra()) {
        data::TQuery o;
        // The test is strict: an order issued on 10 May passes with an invoice of 10 May and is
        // refused with one of 9 May. A cleared date is null in the comparison and finds no row.
        o.SQL() << QStringLiteral("SELECT 1 FROM VORNA_MAT.V_ORDEM_COMPRA_ENTREGUE")
                << QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = CAST(:S AS numeric) AND DATA_EMISSAO > CAST(:E AS date)");
        o.ParamByName(QStringLiteral("S")).SetValue(chave);
        o.ParamByName(QStringLiteral("E")).SetValue(emissao.Value());
        o.Open();
        if (!o.IsEmpty())
            Recusa(d, QStringLiteral("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"),
                   mtError, nullptr, false);
    }

    // issue and entry dates
    if (!emissao.IsNull() && !campo("DATA_ENTRADA").IsNull() &&
        campo("DATA_ENTRADA").AsDateTime().date() < emissao.AsDateTime().date())
        Recusa(d, QStringLiteral("ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!"), mtError,
               nullptr, false);

    // a return against the orders it returns: the latest billing among them
    {
        // A return names its order on the header or else on its items: the items are joined only
        // when the header has none. Orders billed on 3 and 10 May give the row of 10 May, so an
        // issue date of 8 May is refused. NULLS LAST matters because PostgreSQL puts nulls first
        // in a descending sort, and an unbilled order would hide the billed ones.
        data::TQuery p;
        p.SQL() << QStringLiteral("SELECT P.NUMERO_PEDIDO, MIN(P.DATA_FATURAMENTO) AS DATA_FATURAMENTO")
                << QStringLiteral("  FROM VORNA_VEN.BOLETIM_OCORRENCIA_DEV B")
                << QStringLiteral("  LEFT JOIN VORNA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV =")
                << QStringLiteral("       B.ID_BOLETIM_OCORRENCIA_DEV AND B.SEQUENCIAL_PEDIDO IS NULL")
                << QStringLiteral("  JOIN VORNA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = COALESCE(B.SEQUENCIAL_PEDIDO, "
                                  "BI.SEQUENCIAL_PEDIDO)")
                << QStringLiteral(" WHERE B.SEQUENCIAL_NOTA_ENTRADA = CAST(:S AS numeric)")
                << QStringLiteral(" GROUP BY P.NUMERO_PEDIDO")
                << QStringLiteral(" ORDER BY MIN(P.DATA_FATURAMENTO) DESC NULLS LAST, P.NUMERO_PEDIDO LIMIT 1");
        p.ParamByName(QStringLiteral("S")).SetValue(chave);
        p.Open();
        // Without a billing date or an issue date there is nothing to compare and the row passes;
        // billing on the issue day itself passes too.
        if (!p.IsEmpty() && !emissao.IsNull() && !p.FieldByName(QStringLiteral("DATA_FATURAMENTO")).IsNull()) {
            const QDate faturamento = p.FieldByName(QStringLiteral("DATA_FATURAMENTO")).AsDateTime().date();
            if (faturamento > emissao.AsDateTime().date())
                Recusa(d,
                       QStringLiteral("ATENÇÃO: A data emissão da nota de devolução não pode ser menor que a data "
                                      "faturamento do pedido devolvido! Pedido: ") +
                           p.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString() +
                           QStringLiteral(" Data Faturamento: ") + faturamento.toString(QStringLiteral("dd/MM/yyyy")),
                       mtError, nullptr, false);
        }
    }

    // ledger account, cost object and commitment under the unified chart
    if (d->plano_contas_unificado == 1) {
        // This call has to come before the reads of Q_ContaContabil below, which examine the
        // account for this row's commitment.
        d->verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
        data::TQuery *cc = d->Q_ContaContabil;
        const bool conta = !cc->IsEmpty();
        // An account with cost objects demands one that is active and linked to it; a null cost
        // object matches no row and is refused as well.
        if (conta && cc->FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() >= 1) {
            data::TQuery o;
            o.SQL() << QStringLiteral("SELECT 1 FROM VORNA_GER.OBJETO_CUSTO O")
                    << QStringLiteral("  JOIN VORNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO C ON C.CODIGO_OBJETO_CUSTO = "
                                      "O.CODIGO_OBJETO_CUSTO")
                    << QStringLiteral(" WHERE O.CODIGO_OBJETO_CUSTO = CAST(:O AS numeric) AND O.ATIVO = 1")
                    << QStringLiteral("   AND C.CODIGO_CONTA_CONTABIL = CAST(:C AS numeric)");
            o.ParamByName(QStringLiteral("O")).SetValue(campo("CODIGO_OBJETO_CUSTO").Value());
            o.ParamByName(QStringLiteral("C")).SetValue(cc->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
            o.Open();
            if (o.IsEmpty())
                Recusa(d,
                       QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
                                      "Rateio! "),
                       mtError, nullptr, false);
        }
        // This changes the row instead of refusing it: with no account, or with
        // POSSUI_CENTRO_CUSTO at 0, a filled cost object is cleared.
        if ((!conta || cc->FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() == 0) &&
            !campo("CODIGO_OBJETO_CUSTO").IsNull())
            campo("CODIGO_OBJETO_CUSTO").Clear();
        if (!campo("CODIGO_EMPENHO").IsNull()) {
            if (!notasentrada::EmpenhoContaValida(campo("CODIGO_EMPENHO").Value(), campo("CODIGO_EMPRESA").Value(), false))
                Recusa(d,
                       QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                      "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                       mtError, nullptr, false);
        }
    }

    // a change of category keeps the printing and asset flags
    data::TField &categoria = campo("SEQUENCIAL_CATEGORIA_ENTRADA");
    // Filling the category for the first time, or clearing it, is no change under this rule; only
    // a move from one category to another is.
    if (categoria.Value() != categoria.OldValue() && !categoria.OldValue().isNull() && !categoria.IsNull()) {
        data::TQuery c;
        c.SQL() << QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_ENTRADA AS CHAVE, COALESCE(IMPRIME_NOTA_DEVOLUCAO, 0) AS "
                                  "IMPRIME,")
                << QStringLiteral("  COALESCE(CONTROLE_PATRIMONIAL, 0) AS PATRIMONIO FROM VORNA_MAT.CATEGORIA_NOTA_ENTRADA")
                << QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_ENTRADA IN (CAST(:NOVA AS numeric), CAST(:ANTIGA AS numeric))");
        c.ParamByName(QStringLiteral("NOVA")).SetValue(categoria.Value());
        c.ParamByName(QStringLiteral("ANTIGA")).SetValue(categoria.OldValue());
        c.Open();
        // Both keys go through Currency to text, the same path the loop uses for CHAVE, so equal
        // keys written differently still match.
        const QString nova = data::Currency::Parse(categoria.AsString().trimmed()).ToText(),
                      antiga = data::Currency::Parse(categoria.OldValue().toString().trimmed()).ToText();
        // -1 marks a category the query did not find. The two rows come in no set order, so the
        // loop assigns each by its key.
        int imprimeNova = -1, imprimeAntiga = -1, patrNova = -1, patrAntiga = -1;
        for (c.First(); !c.Eof(); c.Next()) {
            const bool ehNova = c.FieldByName(QStringLiteral("CHAVE")).AsCurrency().ToText() == nova;
            (ehNova ? imprimeNova : imprimeAntiga) = c.FieldByName(QStringLiteral("IMPRIME")).AsInteger();
            (ehNova ? patrNova : patrAntiga) = c.FieldByName(QStringLiteral("PATRIMONIO")).AsInteger();
        }
        // Both flags of a category are filled in the same pass, so finding the printing flags
        // proves the asset flags are there too. A category missing from the table ends the check
        // without a refusal.
        if (imprimeNova >= 0 && imprimeAntiga >= 0) {
            const QString prefixo = QStringLiteral("Não é possível alterar a categoria ") + antiga;
            // The flags differ here, so the new one alone picks the wording: new 0 means the old
            // category prints and the new one does not. When the asset flag changed as well, only
            // the printing message is shown.
            if (imprimeNova != imprimeAntiga)
                Recusa(d,
                       imprimeNova == 0 ? prefixo + QStringLiteral(" que imprime nota, para a ") + nova +
                                              QStringLiteral(" que não imprime!")
                                        : prefixo + QStringLiteral(" que não imprime nota, para a ") + nova +
                                              QStringLiteral(" que imprime!"),
                       mtError, nullptr, false);
            if (patrNova != patrAntiga)
                Recusa(d,
                       patrNova == 0 ? prefixo + QStringLiteral(" que Gera Patrimonio/Bem, para a ") + nova +
                                           QStringLiteral(" que Não Gera Patrimonio/Bem!")
                                     : prefixo + QStringLiteral(" que Não Gera Patrimonio/Bem, para a ") + nova +
                                           QStringLiteral(" que Gera Patrimonio/Bem!"),
                       mtError, nullptr, false);
        }
    }

    // the access key of an electronic document
    if (d->DBEdit_ChaveAcessoNFe->Enabled()) {
        // The enabled state of the key's edit decides whether the document is handled as
        // electronic, so the screen has to set it before the post.
        if (Vazio(campo("CHAVE_ACESSO_NFE")))
            Recusa(d, QStringLiteral("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"),
                   mtWarning, d->DBEdit_ChaveAcessoNFe, true);
        // toInt takes the whole text or nothing: "1" and "001" pass, while "1A" and a blank series
        // are refused.
        bool numerica = false;
        const int serie = Texto(campo("SERIE")).toInt(&numerica);
        if (!numerica)
            Recusa(d, QStringLiteral("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"),
                   mtWarning, d->DBEdit44, true);
        const QString uf = Texto(campo("UF_CLIENTE_FORNECEDOR"));
        data::TQuery e;
        // The state has to exist and carry an agency code, since the key is validated with that
        // code; a code of 0 is handled as not filled in.
        e.SQL() << QStringLiteral("SELECT CODIGO_ORGAO_SEFAZ FROM VORNA_MAT.ESTADO WHERE UF = CAST(:UF AS varchar)");
        e.ParamByName(QStringLiteral("UF")).SetAsString(uf);
        e.Open();
        if (e.IsEmpty())
            Recusa(d,
                   QStringLiteral("Estado (") + uf +
                       QStringLiteral(") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por "
                                      "Favor Verifique o Cadastro!"),
                   mtWarning, nullptr, false);
        const int orgao = e.FieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ")).AsInteger();
        if (orgao == 0)
            Recusa(d,
                   QStringLiteral("É Necessário informar o Código do Orgão Sefaz para o Estado ") + uf +
                       QStringLiteral(", Essa Código deve ser informado no Cadastro de estado!"),
                   mtWarning, nullptr, false);
        // A model or number that is not numeric becomes 0 through toInt. An empty result means the
        // key was accepted; otherwise the text is the message to show.
        const QString erro = ValidaChaveAcesso(Texto(campo("CHAVE_ACESSO_NFE")), orgao, Texto(campo("CGC_FORNECEDOR")),
                                               emissao.AsDateTime(), Texto(campo("CODIGO_MODELO_DOCUMENTO")).toInt(),
                                               serie, Texto(campo("NOTA_ENTRADA")).toInt(), QString());
        if (!erro.isEmpty()) Recusa(d, erro, mtWarning, d->DBEdit_ChaveAcessoNFe, true);
    }
}
