// "erp-host retorno --banco LEITOR --arquivo FILE":
// the host's return-processing screen with the file in it, the bank's return
// export, and the graded rows it leaves on the screen. As a step of the
// demonstration it turns the remittance the demonstration sent into the
// bank's answer and reads that back.
#include "platform/ui/Forms.h"
#include "erp-host/Cmd_Retorno.h"
#include "erp-host/HostCommands.h"

#include "bankfiles/remittance/RemessaComum.h"
#include "bankfiles/remittance/RemessaSafra.h"
#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "bankfiles/returns/RespostaCnab240.h"
#include "bankfiles/returns/RetornoCnab240.h"
#include "bankfiles/returns/RetornoComum.h"
#include "bankfiles/returns/U_ProcessarRetornoHSBC.h"
#include "bankfiles/returns/U_ProcessarRetornoItau.h"
#include "bankfiles/returns/U_ProcessarRetornoSantander.h"
#include "host/U_Processar_Retorno.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>

#include <libpq-fe.h>

#include <algorithm>

namespace host {
namespace {

using TProcessarRetorno = void (*)(TF_Processar_Retorno **);

const QStringList &Bancos() { return TF_Processar_Retorno::Leitores(); }

// The dialogs in use, counting the warnings and errors an export shows: a
// refused file, lines left unread and a failed run each show one.
class AvisosContados : public ui::IDialogs {
public:
    AvisosContados() : anterior_(&ui::Dialogs()) { ui::SetDialogs(this); }
    ~AvisosContados() override { ui::SetDialogs(anterior_); }
    int Message(const ui::DialogMessage &m) override {
        if (m.kind == ui::DialogMessage::ErrorBox || m.type == ui::mtError || m.type == ui::mtWarning) ++mostrados;
        return anterior_->Message(m);
    }
    bool Input(const QString &c, const QString &p, QString &v) override { return anterior_->Input(c, p, v); }
    bool FileDialog(ui::FileDialogRequest &r) override { return anterior_->FileDialog(r); }
    bool PrintDialog(QString &p, int &c) override { return anterior_->PrintDialog(p, c); }
    void RunModal(ui::TCustomForm *form) override {
        if (form->ClassNameIs("TF_Erro")) ++mostrados;
        anterior_->RunModal(form);
    }
    void Beep() override { anterior_->Beep(); }
    int mostrados = 0;

private:
    ui::IDialogs *anterior_;
};

// Runs the bank's export on a fresh screen and prints what it left there.
// Returns the number of rows, or -1 when the export refused the file, left
// lines of it unread or failed; `semGrau` counts the rows the file gave no
// outcome.
int ProcessaArquivo(HostContext &ctx, const QString &banco, const QString &arquivo, int *semGrau = nullptr) {
    const QByteArray nome = ("ex_processar_retorno_" + banco).toLatin1();
    auto exporta = reinterpret_cast<TProcessarRetorno>(ctx.Export(nome.constData()));
    if (!exporta) {
        Say("A biblioteca não tem a exportação " + QString::fromLatin1(nome) + ".");
        return -1;
    }
    F_Processar_Retorno = new TF_Processar_Retorno(nullptr);
    F_Processar_Retorno->Edit2->SetText(arquivo);
    bool falhou = false;
    {
        AvisosContados avisos;
        exporta(&F_Processar_Retorno);
        falhou = avisos.mostrados > 0;
    }

    TF_Processar_Retorno *F = F_Processar_Retorno;
    Say(QString("Arquivo: %1").arg(arquivo));
    Say(QString("%1 (TipoRetorno %2); Processa Retorno %3")
            .arg(F->Label8->Caption())
            .arg(F->TipoRetorno)
            .arg(F->b_processa->Enabled() ? "habilitado" : "desabilitado"));
    const QStringList linhas = retorno::DescreveGrade(F);
    for (const QString &l : linhas)
        Say("  " + l);
    if (semGrau) {
        *semGrau = 0;
        data::TQuery *q = F->Q_Retorno;
        if (q->Active()) {
            for (q->First(); !q->Eof(); q->Next())
                if (q->FieldByName("SITUACAO").AsString().trimmed().isEmpty())
                    ++*semGrau;
            q->First();
        }
    }
    Say(QString("%1 item(ns) na grade.").arg(linhas.size()));
    // with a display the user sees the screen itself
    if (!ctx.inDemo && QGuiApplication::platformName() != QLatin1String("offscreen") &&
        QGuiApplication::platformName() != QLatin1String("minimal"))
        F->ShowModal();
    F->Free();
    F_Processar_Retorno = nullptr;
    return falhou ? -1 : int(linhas.size());
}

int Uso() {
    Say("uso: erp-host retorno --banco " + Bancos().join('|') + " --arquivo ARQUIVO");
    return 2;
}

// ---------------------------------------------------------------- demonstration

QList<QStringList> Linhas(PGconn *c, const char *sql, const QList<QByteArray> &valores = {}) {
    std::vector<const char *> v;
    for (const QByteArray &b : valores)
        v.push_back(b.constData());
    PGresult *r = PQexecParams(c, sql, int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
    QList<QStringList> linhas;
    if (PQresultStatus(r) == PGRES_TUPLES_OK)
        for (int i = 0; i < PQntuples(r); ++i) {
            QStringList l;
            for (int j = 0; j < PQnfields(r); ++j)
                l << QString::fromUtf8(PQgetvalue(r, i, j));
            linhas << l;
        }
    else
        Say(QString("Consulta falhou: %1").arg(QString::fromUtf8(PQresultErrorMessage(r)).trimmed()));
    PQclear(r);
    return linhas;
}

// The CNAB 240 table of a reader (none for the readers of other layouts).
std::optional<retorno::LayoutCnab240> LayoutDoLeitor(const QString &leitor) {
    if (leitor == "brasil") return retorno::LayoutBrasil();
    if (leitor == "cnab240") return retorno::LayoutCnab240Generico();
    if (leitor == "bradescocnab240") return retorno::LayoutBradescoCnab240();
    if (leitor == "real") return retorno::LayoutReal();
    if (leitor == "hsbc") return retorno::LayoutHsbc();
    if (leitor == "itau") return retorno::LayoutItau();
    if (leitor == "santander") return retorno::LayoutSantander();
    return std::nullopt;
}

auto *const Poe = &retorno::PoeNaPosicao;

// The bank's answer to a CNAB 240 remittance: every item paid on its date,
// except the second, refused for the payee's account ("AG").
QStringList RespostaDoBanco(const QStringList &remessa, const retorno::LayoutCnab240 &layout, const QDate &pagamento) {
    return retorno::RespostaCnab240(remessa, layout, pagamento, [](int ordem, const std::optional<remessa::ChaveItem> &) {
        return ordem == 2 ? QStringLiteral("AG") : QStringLiteral("00");
    });
}

} // namespace

QStringList RespostaPagfor(const QStringList &remessa, const QDate &data, bool agendamento) {
    QStringList r;
    int item = 0;
    for (int i = 0; i < remessa.size(); ++i) {
        QString l = remessa[i];
        if (i == 0) {
            l = Poe(Poe(l, 106, "1"), 68, agendamento ? "1" : "2");
        } else if (i < remessa.size() - 1) {
            const QString codigo = ++item == 2 ? "AG" : agendamento ? "BD" : "BW";
            // the amount paid is the one the remittance asked (205-219): a
            // transfer has no document value, a slip's may be more than is paid
            l = Poe(l, 266, data.toString("yyyyMMdd"));
            l = Poe(l, 279, codigo.leftJustified(10));
        }
        r << l;
    }
    return r;
}

QStringList RespostaSafra(const QStringList &remessa, const QDate &data) {
    QStringList r;
    int item = 0;
    for (int i = 0; i < remessa.size(); ++i) {
        const QString &l = remessa[i];
        if (i == 0) {
            r << Poe(l, 2, "2RETORNO");   // a return's header: "0", "2", "RETORNO"
            continue;
        }
        if (l.left(1) != QLatin1String("1")) {
            r << l;
            continue;
        }
        const QString codigo = ++item == 2 ? QStringLiteral("12") : QStringLiteral("00");
        const QString modalidade = l.mid(139, 3);
        const bool boleto = remessa::safra::GrupoDaModalidade(modalidade) == remessa::safra::Grupo::Boleto;
        const QString asked = l.mid(126, 13), valor = l.mid(366, 13);   // the document's, the amount to pay
        QString d = QString(400, QLatin1Char(' '));
        d = Poe(d, 1, "1");
        d = Poe(d, 38, l.mid(37, 25));   // kind letter and item key
        if (l.mid(37, 1) == QLatin1String("T"))
            d = Poe(d, 121, l.mid(38, 24).right(15));
        d = Poe(d, 63, l.mid(62, 14));   // the payee's CNPJ/CPF
        d = Poe(d, 80, l.mid(79, 10));   // the title's number
        d = Poe(d, 108, boleto ? "K" : "L");
        d = Poe(d, 109, codigo);
        d = Poe(d, 147, l.mid(120, 6));   // due date
        d = Poe(d, 296, l.mid(263, 30));  // payee
        if (boleto) {
            d = Poe(d, 358, valor);
            d = Poe(d, 371, data.toString("ddMMyy"));
        } else {
            d = Poe(d, 153, asked);
            // a refusal lists its errors (169-273) where a payment has its
            // amount and the payee's bank, branch and account
            if (codigo == QLatin1String("00")) {
                d = Poe(d, 218, valor);
                d = Poe(d, 247, l.mid(142, 3));
                d = Poe(d, 250, l.mid(145, 7));
                d = Poe(d, 260, l.mid(155, 10));
            }
            d = Poe(d, 385, data.toString("ddMMyy"));
        }
        r << Poe(d, 395, l.mid(394, 6));
    }
    return r;
}

QStringList RespostaUnibanco(const QStringList &remessa, const QDate &data) {
    QStringList r;
    int item = 0;
    const QString ddmmaa = data.toString("ddMMyy");
    const QString branco(500, QLatin1Char(' '));
    for (int i = 0; i < remessa.size(); ++i) {
        const QString &l = remessa[i];
        const QString tipo = l.left(1);
        if (i == 0) {
            r << Poe(l.leftJustified(500, QLatin1Char(' ')), 2, "2RETORNO");   // a return, not "1" "REMESSA"
            continue;
        }
        if (tipo != QLatin1String("1") && tipo != QLatin1String("2")) {
            r << l.leftJustified(500, QLatin1Char(' '));
            continue;
        }
        const bool recusado = ++item == 2;
        QString d = Poe(branco, 1, tipo);
        if (tipo == QLatin1String("1")) {
            // a slip of the bank's own collection: status 17 is paid
            d = Poe(d, 273, l.mid(58, 10));    // the item
            d = Poe(d, 376, recusado ? "05" : "17");
            d = Poe(d, 378, ddmmaa);
            d = Poe(d, 399, ddmmaa);
            d = Poe(d, 405, l.mid(89, 13));    // the document's amount
            d = Poe(d, 488, l.mid(141, 13));   // the amount to pay
            r << d;
            continue;
        }
        // the remittance's record by its modality: a tribute says "141"/"142"
        // at 235, a slip leaves 37-50 blank, the others name an account
        const QString marca = l.mid(234, 3);
        const bool tributo = marca == QLatin1String("141") || marca == QLatin1String("142");
        const bool boleto = !tributo && l.mid(36, 14).trimmed().isEmpty();
        d = Poe(d, 66, l.mid(54, 13));   // the amount to pay
        d = Poe(d, 376, "52");
        if (tributo) {
            d = Poe(d, 2, l.mid(1, 11));     // the paying account
            d = Poe(d, 13, l.mid(94, 30));   // the taxpayer
            d = Poe(d, 65, "6");
            d = Poe(d, 334, marca == QLatin1String("141") ? "1" : "2");
            d = Poe(d, 351, data.toString("yyMMdd"));
            d = Poe(d, 357, l.mid(247, 11));
        } else {
            d = Poe(d, 44, l.mid(32, 4));     // the payee's bank
            d = Poe(d, 106, l.mid(94, 30));   // the payee
            d = Poe(d, 253, ddmmaa);
            if (boleto) {
                d = Poe(d, 65, "9");
                d = Poe(d, 100, ddmmaa);
                d = Poe(d, 231, l.mid(67, 15));
            } else {
                d = Poe(d, 65, "0");
                d = Poe(d, 48, l.mid(36, 14));   // branch and account
                d = Poe(d, 79, l.mid(67, 15));
                d = Poe(d, 351, ddmmaa);
            }
        }
        if (recusado) d = Poe(d, boleto ? 378 : 384, "AG");
        r << d;
    }
    return r;
}

namespace {

int LeResposta(HostContext &ctx, const QString &sequencial, int banco, const QString &remessa, const QString &caminho,
               const QStringList &resposta, const QString &leitor);

// Reads back the bank's answer to one sent batch.
int LeRetornoDoLote(HostContext &ctx, const QStringList &b) {
    const QString sequencial = b[0], nome = b[1];
    const int banco = b[4].toInt();
    // The demonstration's remittance step writes into a folder of its own
    // under the account's: the newest file of the batch's name, there or in
    // the account's folder itself.
    const QDir pasta(b[2]);
    QFileInfoList achados = pasta.entryInfoList({nome + ".*"}, QDir::Files);
    for (const QString &sub : pasta.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        achados << QDir(pasta.filePath(sub)).entryInfoList({nome + ".*"}, QDir::Files);
    if (achados.isEmpty()) {
        Say(QString("O arquivo de remessa %1 não está na pasta %2.").arg(nome, pasta.absolutePath()));
        return 1;
    }
    std::sort(achados.begin(), achados.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() > b.lastModified();
    });
    const QString nomeRemessa = achados.first().fileName();
    QFile remessa(achados.first().absoluteFilePath());
    if (!remessa.open(QIODevice::ReadOnly)) {
        Say("Não foi possível ler " + remessa.fileName() + ".");
        return 1;
    }
    const QStringList linhasRemessa = retorno::LinhasDoArquivo(remessa.readAll());
    remessa.close();
    QString leitor = TF_Processar_Retorno::LeitorDoBanco(banco, b[5]);
    // Bradesco sends CNAB 240 and Pagfor: a Pagfor remittance comes back in Pagfor
    if (banco == 237 && !linhasRemessa.isEmpty() && linhasRemessa.first().size() == 500)
        leitor = QStringLiteral("bradesco");
    const std::optional<retorno::LayoutCnab240> layout = LayoutDoLeitor(leitor);
    if (banco == 745) {
        Say(QString("Pagamento %1, banco 745: o Citibank não tem leitor de retorno; a resposta à remessa %2 não é lida.")
                .arg(sequencial, nomeRemessa));
        return 0;
    }
    const QDate data = QDate::fromString(b[6], "yyyy-MM-dd");
    // Pagfor confirms the scheduling first, then the payments
    QList<QPair<QString, QStringList>> respostas;
    if (leitor == QLatin1String("bradesco")) {
        respostas << qMakePair(QStringLiteral(".AGD"), RespostaPagfor(linhasRemessa, data, true))
                  << qMakePair(QString(), RespostaPagfor(linhasRemessa, data, false));
    } else if (leitor == QLatin1String("safra")) {
        respostas << qMakePair(QString(), RespostaSafra(linhasRemessa, data));
    } else if (leitor == QLatin1String("unibanco")) {
        respostas << qMakePair(QString(), RespostaUnibanco(linhasRemessa, data));
    } else if (layout) {
        respostas << qMakePair(QString(), RespostaDoBanco(linhasRemessa, *layout, data));
    } else {
        Say(QString("Pagamento %1, banco %2: a demonstração não escreve respostas no leiaute do leitor %3.")
                .arg(sequencial).arg(banco).arg(leitor));
        return 0;
    }

    QDir saida(b[3].isEmpty() ? QDir::temp().filePath("erp-host-retorno") : b[3]);
    if (!saida.mkpath("."))
        saida = QDir(QDir::temp().filePath("erp-host-retorno"));
    saida.mkpath(".");
    int rc = 0;
    for (const auto &[sufixo, resposta] : respostas)
        rc |= LeResposta(ctx, sequencial, banco, nomeRemessa, saida.filePath(nome + sufixo + ".RET"), resposta, leitor);
    return rc;
}

// Writes one answer of the bank and reads it back: every item of the batch
// must come back graded.
int LeResposta(HostContext &ctx, const QString &sequencial, int banco, const QString &remessa, const QString &caminho,
               const QStringList &resposta, const QString &leitor) {
    QFile arq(caminho);
    if (!arq.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Say("Não foi possível gravar " + caminho + ".");
        return 1;
    }
    for (const QString &l : resposta)
        arq.write(remessa::CodificaWindows1252(l) + "\r\n");
    arq.close();
    Say(QString("Pagamento %1, banco %2: resposta do banco à remessa %3 gravada em %4; leitor %5.")
            .arg(sequencial).arg(banco).arg(remessa, caminho, leitor));

    int semGrau = 0;
    const int linhas = ProcessaArquivo(ctx, leitor, caminho, &semGrau);
    if (linhas < 0)
        return 1;
    if (semGrau > 0) {
        Say(QString("FALHOU: %1 item(ns) da grade sem retorno do banco.").arg(semGrau));
        return 1;
    }
    // every item of the batch still waiting for its return comes back
    const QList<QStringList> itens = Linhas(ctx.conn,
        "select (select count(*) from vorna_fin.item_pagamento_eletronico\n"
        "         where sequencial_pagamento = $1 and (retorno <> 'O' or retorno is null)),\n"
        "       (select count(*) from vorna_fin.item_pagamento_transferencia\n"
        "         where sequencial_pagamento = $1 and (retorno <> 'O' or retorno is null))",
        {sequencial.toLatin1()});
    if (itens.isEmpty())
        return 1;
    const int esperados = itens.first()[0].toInt() + itens.first()[1].toInt();
    if (linhas != esperados) {
        Say(QString("FALHOU: %1 item(ns) no lote e %2 na grade.").arg(esperados).arg(linhas));
        return 1;
    }
    return 0;
}

int Demonstracao(HostContext &ctx) {
    const QList<QStringList> lotes = Linhas(ctx.conn,
        "select p.sequencial_pagamento, p.nome_arquivo, coalesce(pp.diretorio_arquivo_remessa, ''),\n"
        "       coalesce(pp.diretorio_arquivo_retorno, ''), a.codigo_banco, coalesce(b.retorno_pagamento_eletronico, ''),\n"
        "       to_char(p.data_pagamento, 'YYYY-MM-DD')\n"
        "  from vorna_fin.pagamento_eletronico p\n"
        "  join vorna_fin.parametro_pagamento_eletronico pp on pp.sequencial_conta_corrente = p.sequencial_conta_corrente\n"
        "  join vorna_fin.conta_corrente c on c.sequencial_conta_corrente = p.sequencial_conta_corrente\n"
        "  join vorna_fin.agencia a on a.sequencial_agencia = c.sequencial_agencia\n"
        "  left join vorna_fin.banco b on b.codigo_banco = a.codigo_banco\n"
        " where p.situacao = 'E' and p.nome_arquivo is not null\n"
        " order by p.sequencial_pagamento");
    if (lotes.isEmpty()) {
        Say("Nenhuma remessa enviada na demonstração: não há retorno a ler.");
        return 0;
    }
    int rc = 0;
    for (const QStringList &b : lotes)
        rc |= LeRetornoDoLote(ctx, b);
    return rc;
}

int Retorno(HostContext &ctx, const QStringList &args) {
    if (ctx.inDemo || args.isEmpty())
        return Demonstracao(ctx);
    QString banco, arquivo;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--banco" && i + 1 < args.size())
            banco = args[++i].toLower();
        else if (args[i] == "--arquivo" && i + 1 < args.size())
            arquivo = args[++i];
        else
            return Uso();
    }
    if (!Bancos().contains(banco) || arquivo.isEmpty())
        return Uso();
    return ProcessaArquivo(ctx, banco, QFileInfo(arquivo).absoluteFilePath()) < 0 ? 1 : 0;
}

const bool registrado = RegisterDemoCommand(
    "retorno", "lê um arquivo retorno de pagamentos (--banco LEITOR --arquivo ARQUIVO)",
    Retorno);

} // namespace
} // namespace host
