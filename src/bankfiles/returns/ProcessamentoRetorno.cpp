#include "bankfiles/returns/ProcessamentoRetorno.h"

#include "host/U_Processar_Retorno.h"
#include "platform/data/Data.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

#include <memory>

namespace retorno {

Localizador LocalizadorBanco() {
    return [](TipoBusca tipo, const QVariant &chave) -> std::optional<ItemLocalizado> {
        data::TQuery q;
        switch (tipo) {
        case TipoBusca::ItemEletronico:
            q.SetSQLText(QStringLiteral(
                "select sequencial_titulo_pagar, id_titulo_pagar_modalidade\n"
                "  from VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO\n"
                " where sequencial_item_pagamento = :sequencial_item_pagamento\n"
                "   and (retorno <> 'O' or retorno is null)"));
            q.ParamByName("sequencial_item_pagamento").SetValue(chave.toLongLong());
            break;
        case TipoBusca::ItemTransferencia:
            q.SetSQLText(QStringLiteral(
                "select sequencial_item_pagamento\n"
                "  from VORNA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA\n"
                " where sequencial_item_pagamento = :sequencial_item_pagamento\n"
                "   and (retorno <> 'O' or retorno is null)"));
            q.ParamByName("sequencial_item_pagamento").SetValue(chave.toLongLong());
            break;
        case TipoBusca::RastreamentoModalidade:
            q.SetSQLText(QStringLiteral(
                "select id_titulo_pagar_modalidade\n"
                "  from VORNA_FIN.TITULO_PAGAR_MODALIDADE\n"
                " where codigo_rastreamento = :codigo_rastreamento"));
            q.ParamByName("codigo_rastreamento").SetAsString(chave.toString());
            break;
        }
        try {
            q.Open();
            if (q.IsEmpty())
                return std::nullopt;
            ItemLocalizado item;
            switch (tipo) {
            case TipoBusca::ItemEletronico:
                item.sequencialTituloPagar = q.FieldByName("sequencial_titulo_pagar").Value();
                item.idTituloPagarModalidade = q.FieldByName("id_titulo_pagar_modalidade").Value();
                break;
            case TipoBusca::ItemTransferencia:
                item.idItemPagamentoTransf = q.FieldByName("sequencial_item_pagamento").Value();
                break;
            case TipoBusca::RastreamentoModalidade:
                item.idTituloPagarModalidade = q.FieldByName("id_titulo_pagar_modalidade").Value();
                break;
            }
            return item;
        } catch (const data::Exception &e) {
            // a lookup that cannot be made is not "no such item"
            throw FalhaConsulta{e.Message()};
        }
    };
}

BancosDoLeitor BancosDoLeitorBanco() {
    return [](const QString &leitor) {
        data::TQuery q;
        q.SetSQLText(QStringLiteral(
            "select codigo_banco from VORNA_FIN.BANCO\n"
            " where lower(trim(retorno_pagamento_eletronico)) in (lower(:leitor), lower(:exportacao))"));
        q.ParamByName("leitor").SetAsString(leitor);
        q.ParamByName("exportacao").SetAsString(QStringLiteral("ex_processar_retorno_") + leitor);
        QList<qint64> bancos;
        try {
            for (q.Open(); !q.Eof(); q.Next())
                bancos << q.Fields(0)->AsLargeInt();
        } catch (const data::Exception &e) {
            throw FalhaConsulta{e.Message()};
        }
        return bancos;
    };
}

static void Preenche(data::TQuery *Q, const LinhaRetorno &row) {
    const QVariantMap colunas = row.Colunas();
    Q->Append();
    for (const ColunaRetorno &c : ColunasRetorno()) {
        data::TField *f = Q->FindField(QString::fromLatin1(c.nome));
        if (!f)
            continue;
        QVariant v = colunas.value(QString::fromLatin1(c.nome));
        if (!v.isValid() || v.isNull()) {
            f->Clear();
            continue;
        }
        if (v.metaType() == QMetaType::fromType<data::Currency>()) {
            f->SetAsCurrency(v.value<data::Currency>());
            continue;
        }
        // the grid's text columns are fixed-width
        if (c.tipo == 'T' && c.largura > 0)
            v = v.toString().left(c.largura);
        f->SetValue(v);
    }
    Q->Post();
}

static QString AvisosTexto(const QStringList &avisos, qint64 omitidos) {
    constexpr int kMostrados = 20;   // a message box, not a report
    QString t = QStringLiteral("Atenção! Itens do arquivo retorno que não foram classificados:\n") +
                avisos.mid(0, kMostrados).join('\n');
    const qint64 alem = qint64(avisos.size()) + omitidos - kMostrados;
    if (alem > 0)
        t += QStringLiteral("\n... e mais %1 linha(s).").arg(alem);
    return t;
}

void ExecutaRetorno(TF_Processar_Retorno *F, LeitorRetorno &leitor) {
    if (!F)
        throw data::Exception(QStringLiteral("A tela de processamento do retorno não está aberta."));

    // 1. empty the grid: the reopened query drops the rows of the last run
    data::TQuery *Q = F->Q_Retorno;
    Q->Close();
    Q->Open();
    if (!Q->IsEmpty())
        Q->Delete();

    // 2. the file
    const QString caminho = F->Edit2->Text().trimmed();
    if (caminho.isEmpty()) {
        F->b_processa->SetEnabled(false);
        throw data::Exception(QStringLiteral("Informe o arquivo retorno a processar."));
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        F->b_processa->SetEnabled(false);
        throw data::Exception(QStringLiteral("Não foi possível abrir o arquivo retorno \"%1\": %2")
                                  .arg(caminho, arquivo.errorString()));
    }
    // read line by line: counted first, then read, never held whole
    LinhasDoDispositivo linhas(arquivo);

    Consultas consultas;
    consultas.localizador = LocalizadorBanco();
    consultas.bancosDoLeitor = BancosDoLeitorBanco();
    consultas.tipoRetornoInicial = F->TipoRetorno;
    consultas.aposContagem = [F] { F->Repaint(); };
    // the item of a payment modality, through the screen's own query
    consultas.localizaPagamento = [F](const QVariant &modalidade) -> QString {
        data::TQuery *q = F->Q_LocalizaPagamento;
        try {
            q->Close();
            q->ParamByName("id_titulo_pagar_modalidade").SetValue(modalidade);
            q->Open();
            if (!q->IsEmpty() && !q->Fields(0)->IsNull())
                return QString::number(q->Fields(0)->AsLargeInt());
        } catch (const data::Exception &e) {
            throw FalhaConsulta{e.Message()};
        }
        return QStringLiteral("0");
    };
    const ResultadoRetorno r = Processa(linhas, leitor, consultas);
    arquivo.close();

    if (r.fim == ResultadoRetorno::Recusado || r.fim == ResultadoRetorno::Vazio) {
        F->b_processa->SetEnabled(false);
        ui::MessageDlg(r.mensagem, ui::mtWarning, {ui::mbOK});
        data::Abort();
    }

    Q->DisableControls();
    try {
        for (const LinhaRetorno &row : r.linhas)
            Preenche(Q, row);
    } catch (...) {
        if (Q->State() != data::TDataSetState::dsBrowse)
            Q->Cancel();
        Q->EnableControls();
        F->b_processa->SetEnabled(false);
        throw;
    }
    Q->EnableControls();
    if (r.TipoRetorno)
        F->TipoRetorno = *r.TipoRetorno;
    if (r.Label8)
        F->Label8->SetCaption(*r.Label8);
    Q->First();
    F->b_processa->SetEnabled(r.bProcessa);

    if (r.fim == ResultadoRetorno::Erro) {
        QString msg = r.mensagem;
        if (!r.avisos.isEmpty())
            msg += QStringLiteral("\n\n") + AvisosTexto(r.avisos, r.avisosOmitidos);
        throw data::Exception(msg);
    }
    if (!r.avisos.isEmpty())
        ui::MessageDlg(AvisosTexto(r.avisos, r.avisosOmitidos), ui::mtWarning, {ui::mbOK});
}

QStringList DescreveGrade(TF_Processar_Retorno *F) {
    QStringList linhas;
    data::TQuery *Q = F->Q_Retorno;
    if (!Q->Active())
        return linhas;
    const data::TBookmark marca = Q->GetBookmark();
    for (Q->First(); !Q->Eof(); Q->Next()) {
        auto t = [&](const char *c) { return Q->FieldByName(c).AsString().trimmed(); };
        const QString valor = Q->FieldByName("VALOR_PAGAMENTO").IsNull()
                                  ? QString()
                                  : data::FormatFloat("##,###,##0.00", Q->FieldByName("VALOR_PAGAMENTO").AsFloat());
        const QString pago = Q->FieldByName("DATA_PAGAMENTO").IsNull()
                                 ? QString()
                                 : Q->FieldByName("DATA_PAGAMENTO").AsDateTime().date().toString("dd/MM/yyyy");
        const QString chave = (t("TIPO") == QLatin1String("T") ? QStringLiteral("transferência ")
                                                                 : QStringLiteral("título ")) + t("NUMERO_TITULO");
        linhas << QStringLiteral("%1 | %2 | %3 %4 | %5 | %6 | %7 | pago em %8 | ocorrências %9")
                      .arg(t("ID"), -3)
                      .arg(t("SITUACAO").isEmpty() ? QStringLiteral("(sem retorno)") : t("SITUACAO"), -13)
                      .arg(t("TIPO"), t("NUMERO_PAGAMENTO"), chave, t("FORNECEDOR"), valor,
                           pago.isEmpty() ? QStringLiteral("-") : pago,
                           QStringList({t("IR1"), t("IR2"), t("IR3"), t("IR4"), t("IR5")}).join(' ').trimmed());
    }
    if (Q->BookmarkValid(marca))
        Q->GotoBookmark(marca);
    return linhas;
}

} // namespace retorno
