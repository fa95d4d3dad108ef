// The frame every reader runs in: the file read as a stream of lines, lines
// that are not the layout's, items answered twice, files of another bank or
// of collection, lookups that fail, and keys without their kind letter.
#include "bankfiles/returns/RetornoCnab240.h"
#include "RetornoTestUtil.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace retorno;
using namespace rettest;

namespace {

QString Cab(const QString &banco = "001") {
    return CabCnab(banco);
}
QString Lote1() {
    return LoteCnab();
}
QString Trl(const QString &t) {
    return TrlCnab(t);
}
Registro SegA(const QString &item) {
    return SegACnab(item);
}

QStringList Arquivo(const QStringList &detalhes) {
    return QStringList{Cab(), Lote1()} + detalhes + QStringList{Trl("5"), Trl("9")};
}

QByteArray Bytes(const QStringList &linhas, const char *fim) {
    QByteArray b;
    for (const QString &l : linhas)
        b += l.toLatin1() + fim;
    return b;
}

ResultadoRetorno LeBytes(const QByteArray &bytes, LeitorRetorno &leitor, Lote &lote) {
    QByteArray copia = bytes;
    QBuffer buffer(&copia);
    buffer.open(QIODevice::ReadOnly);
    LinhasDoDispositivo fonte(buffer);
    Consultas c;
    c.localizador = lote.Localizador();
    c.localizaPagamento = [&lote](const QVariant &m) {
        return QString::number(lote.itemDaModalidade[m.toLongLong()]);
    };
    return Processa(fonte, leitor, c);
}

ResultadoRetorno LeBytes(const QByteArray &bytes, Lote &lote) {
    LeitorCnab240 leitor(LayoutBrasil());
    return LeBytes(bytes, leitor, lote);
}

QStringList Descricoes(const ResultadoRetorno &r) {
    QStringList d;
    for (const LinhaRetorno &l : r.linhas)
        d << Descreve(l.Colunas());
    return d;
}

long PicoMemoriaKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

TEST(RetornoComum, EveryLineEndIsReadAlike) {
    const QStringList linhas = Arquivo({SegA("D101"), SegA("D102").Em(231, "AG"), SegA("D103")});
    Lote base = LoteDasFixtures();
    const ResultadoRetorno crlf = LeBytes(Bytes(linhas, "\r\n"), base);
    ASSERT_EQ(crlf.fim, ResultadoRetorno::Concluido) << crlf.mensagem.toStdString();
    ASSERT_EQ(crlf.linhas.size(), 3u);
    struct Caso {
        const char *nome;
        QByteArray bytes;
    } casos[] = {
        {"LF alone", Bytes(linhas, "\n")},
        {"CR alone", Bytes(linhas, "\r")},
        {"no end after the last line", Bytes(linhas, "\r\n").chopped(2)},
        {"mixed ends", linhas.mid(0, 2).join("\r").toLatin1() + "\n" + linhas.mid(2).join("\r\n").toLatin1()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Lote lote = LoteDasFixtures();
        const ResultadoRetorno r = LeBytes(c.bytes, lote);
        EXPECT_EQ(r.fim, ResultadoRetorno::Concluido) << r.mensagem.toStdString();
        EXPECT_EQ(Descricoes(r), Descricoes(crlf));
        EXPECT_EQ(LinhasDoArquivo(c.bytes), linhas);
    }
}

TEST(RetornoComum, ALineEndSplitAcrossReadBlocksEndsOneLine) {
    // the file is read in blocks of 64 KiB: a CR LF whose CR ends a block
    constexpr int kBloco = 1 << 16;
    QStringList linhas{Cab(), Lote1()};
    QByteArray bytes = Bytes(linhas, "\r\n");
    while (bytes.size() + 2 * 242 < kBloco) {
        linhas << SegA(QStringLiteral("D%1").arg(101 + linhas.size() % 7));
        bytes += linhas.last().toLatin1() + "\r\n";
    }
    const QString preenche(kBloco - 1 - bytes.size(), QLatin1Char(' '));
    linhas << preenche << SegA("D123") << Trl("5") << Trl("9");
    bytes += Bytes(linhas.mid(linhas.size() - 4), "\r\n");
    ASSERT_EQ(bytes[kBloco - 1], '\r');
    ASSERT_EQ(bytes[kBloco], '\n');
    EXPECT_TRUE(LinhasDoArquivo(bytes) == linhas);
    // and a CR alone there
    bytes[kBloco] = 'X';
    QStringList cr = linhas;
    cr[cr.size() - 3] = "X" + cr[cr.size() - 3];
    EXPECT_TRUE(LinhasDoArquivo(bytes) == cr);
}

TEST(RetornoComum, LinesThatAreNotTheLayoutsAreNeverGraded) {
    const QString bom = SegA("D102");
    struct Caso {
        const char *nome;
        QStringList linhas;
        ResultadoRetorno::Fim fim;
        QString mensagem;
        QString aviso;
        QStringList situacoes;
    };
    QString utf8 = QString::fromLatin1(QString(SegA("D101").Em(44, "JOÃO AÇOUGUE")).toUtf8());
    const std::vector<Caso> casos = {
        {"a character prepended to a detail",
         Arquivo({bom, " " + QString(SegA("D101"))}),
         ResultadoRetorno::Recusado,
         "O arquivo não está no leiaute CNAB 240 de 240 posições: a linha 4 tem 241 posições.",
         "",
         {}},
        {"saved as UTF-8 with accents in a name",
         Arquivo({bom, utf8}),
         ResultadoRetorno::Recusado,
         "a linha 4 tem 242 posições",
         "",
         {}},
        {"blanks after the last position",
         Arquivo({bom, bom + " "}),
         ResultadoRetorno::Recusado,
         "a linha 4 tem 241 posições",
         "",
         {}},
        {"a cut record is listed without a grade",
         Arquivo({SegA("D101").Corta(230), bom}),
         ResultadoRetorno::Concluido,
         "",
         "registro incompleto, com 230 de 240 posições",
         {"", "OK"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Lote lote = LoteDasFixtures();
        LeitorCnab240 leitor(LayoutBrasil());
        const ResultadoRetorno r = Processa(c.linhas, leitor, lote.Localizador());
        EXPECT_EQ(r.fim, c.fim);
        EXPECT_TRUE(r.mensagem.contains(c.mensagem)) << r.mensagem.toStdString();
        if (c.mensagem.isEmpty()) EXPECT_TRUE(r.mensagem.isEmpty());
        EXPECT_TRUE(r.avisos.join("\n").contains(c.aviso)) << r.avisos.join("\n").toStdString();
        QStringList situacoes;
        for (const LinhaRetorno &l : r.linhas)
            situacoes << l.SITUACAO;
        EXPECT_EQ(situacoes, c.situacoes);
        EXPECT_EQ(r.bProcessa, c.fim == ResultadoRetorno::Concluido);
    }
}

TEST(RetornoComum, AnItemAnsweredTwiceGivesOneRowAndANotice) {
    Lote lote = LoteDasFixtures();
    LeitorCnab240 leitor(LayoutBrasil());
    const ResultadoRetorno r = Processa(
        Arquivo({SegA("D101"), SegA("D102"), SegA("D101").Em(231, "AG"), SegA("00000000000000000101")}),
        leitor, lote.Localizador());
    ASSERT_EQ(r.fim, ResultadoRetorno::Concluido);
    // the first answer stands; the repetitions keep their place in the numbering
    ASSERT_EQ(r.linhas.size(), 2u);
    EXPECT_EQ(r.linhas[0].ID, 1);
    EXPECT_EQ(r.linhas[0].SITUACAO, "OK");
    EXPECT_EQ(r.linhas[1].ID, 2);
    ASSERT_EQ(r.avisos.size(), 2);
    EXPECT_EQ(r.avisos[0],
              "Linha 5: o item 101 já foi respondido na linha 3; a repetição não foi classificada.");
    EXPECT_EQ(r.avisos[1],
              "Linha 6: o item 101 já foi respondido na linha 3; a repetição não foi classificada.");
    // a repetition costs no lookup
    EXPECT_EQ(lote.buscas.size(), 2);
    EXPECT_TRUE(r.bProcessa);
}

TEST(RetornoComum, FilesOfAnotherBankOrOfCollectionAreRefusedNamingWhatTheyAre) {
    const QString u = Registro().Em(1, "001").Em(8, "3").Em(14, "U").Em(18, "06");
    const QString t = Registro().Em(1, "001").Em(8, "3").Em(14, "T").Em(16, "06");
    struct Caso {
        const char *nome;
        LayoutCnab240 layout;
        QStringList linhas;
        QList<qint64> registrados; // banks the register names for the reader
        ResultadoRetorno::Fim fim;
        QString mensagem;
    } casos[] = {
        {"Itaú's file given to the Banco do Brasil reader",
         LayoutBrasil(),
         {Cab("341"), Lote1(), SegA("D101"), Trl("5"), Trl("9")},
         {},
         ResultadoRetorno::Recusado,
         "O arquivo retorno é do banco 341, e este leitor lê os retornos do(s) banco(s) 001."},
        {"a bank the register names for the reader",
         LayoutBrasil(),
         {Cab("341"), Lote1(), SegA("D101"), Trl("5"), Trl("9")},
         {341},
         ResultadoRetorno::Concluido,
         ""},
        {"the register adds to the reader's own bank",
         LayoutReal(),
         {Cab("001"), Lote1(), SegA("101"), Trl("5"), Trl("9")},
         {341},
         ResultadoRetorno::Recusado,
         "lê os retornos do(s) banco(s) 356, 341"},
        {"the generic layout reads any bank",
         LayoutCnab240Generico(),
         {Cab("748"), Lote1(), SegA("D101"), Trl("5"), Trl("9")},
         {},
         ResultadoRetorno::Concluido,
         ""},
        {"a collection return",
         LayoutBrasil(),
         {Cab(), Lote1(), t, u, Trl("5"), Trl("9")},
         {},
         ResultadoRetorno::Recusado,
         "O arquivo é um retorno de cobrança (segmento T na linha 3)"},
        {"a collection segment after payments",
         LayoutCnab240Generico(),
         {Cab(), Lote1(), SegA("D101"), u, Trl("5"), Trl("9")},
         {},
         ResultadoRetorno::Recusado,
         "segmento U na linha 4"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Lote lote = LoteDasFixtures();
        LeitorCnab240 leitor(c.layout);
        LinhasEmMemoria fonte(c.linhas);
        Consultas consultas;
        consultas.localizador = lote.Localizador();
        QStringList pedidos;
        consultas.bancosDoLeitor = [&](const QString &nome) {
            pedidos << nome;
            return c.registrados;
        };
        const ResultadoRetorno r = Processa(fonte, leitor, consultas);
        EXPECT_EQ(r.fim, c.fim) << r.mensagem.toStdString();
        EXPECT_TRUE(r.mensagem.contains(c.mensagem)) << r.mensagem.toStdString();
        EXPECT_EQ(r.linhas.empty(), c.fim != ResultadoRetorno::Concluido);
        EXPECT_EQ(r.bProcessa, c.fim == ResultadoRetorno::Concluido);
        if (!c.layout.bancos.isEmpty()) EXPECT_EQ(pedidos, QStringList{c.layout.nome});
    }
}

TEST(RetornoComum, ALookupThatFailsEndsTheRunWithItsMessage) {
    Lote lote = LoteDasFixtures();
    int buscas = 0;
    const Localizador falha = [&](TipoBusca t, const QVariant &chave) -> std::optional<ItemLocalizado> {
        if (++buscas == 2) throw FalhaConsulta{"conexão perdida"};
        return lote.Localizador()(t, chave);
    };
    LeitorCnab240 leitor(LayoutBrasil());
    const ResultadoRetorno r = Processa(Arquivo({SegA("D101"), SegA("D102"), SegA("D103")}), leitor, falha);
    EXPECT_EQ(r.fim, ResultadoRetorno::Erro);
    EXPECT_EQ(r.mensagem,
              "Linha 4: não foi possível consultar o item 102 no banco de dados: conexão perdida\n"
              "O processamento do arquivo foi interrompido.");
    // the rows before stay, nothing is left to process
    ASSERT_EQ(r.linhas.size(), 1u);
    EXPECT_FALSE(r.bProcessa);
}

TEST(RetornoComum, AKeyWithoutItsKindLetterIsLookedUpAmongTheTransfers) {
    struct Membro {
        const char *nome;
        LayoutCnab240 layout;
        const char *banco;
    } membros[] = {{"brasil", LayoutBrasil(), "001"},
                   {"bradesco", LayoutBradescoCnab240(), "237"},
                   {"generico", LayoutCnab240Generico(), "104"}};
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.nome);
        Lote lote = LoteDasFixtures();
        lote.transferencias.insert(108);
        LeitorCnab240 leitor(m.layout);
        const ResultadoRetorno r =
            Processa({Cab(m.banco), Lote1(), SegA("108").Em(1, m.banco), SegA("101").Em(1, m.banco),
                      SegA("D108").Em(1, m.banco), Trl("5"), Trl("9")},
                     leitor, lote.Localizador());
        ASSERT_EQ(r.linhas.size(), 2u);
        EXPECT_EQ(r.linhas[0].TIPO, "T");
        EXPECT_EQ(r.linhas[0].NUMERO_TITULO, "108");
        EXPECT_FALSE(r.linhas[0].ID_TITULO_PAGAR_MODALIDADE.isValid());
        EXPECT_EQ(r.linhas[1].TIPO, "D");
        // "D108" says title item: no transfer is looked up for it
        ASSERT_EQ(lote.buscas.size(), 4);
        EXPECT_EQ(lote.buscas[3].first, int(TipoBusca::ItemEletronico));
    }
}

TEST(RetornoComum, AFileOfHundredsOfMegabytesIsReadWithLittleMemory) {
    QTemporaryDir pasta;
    constexpr qint64 kTamanho = 200LL * 1024 * 1024;

    // one item answered over and over: one row, the notices summed
    const QString caminho = pasta.filePath("grande.ret");
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes({Cab(), Lote1()}, "\r\n"));
        QByteArray bloco;
        const QByteArray linha = QString(SegA("D101")).toLatin1() + "\r\n";
        while (bloco.size() < (4 << 20))
            bloco += linha;
        for (qint64 escrito = 0; escrito < kTamanho; escrito += bloco.size())
            f.write(bloco);
        f.write(Bytes({Trl("5"), Trl("9")}, "\r\n"));
    }
    auto le = [](const QString &arquivo, Lote &lote) {
        QFile f(arquivo);
        f.open(QIODevice::ReadOnly);
        LinhasDoDispositivo fonte(f);
        LeitorCnab240 leitor(LayoutBrasil());
        Consultas c;
        c.localizador = lote.Localizador();
        return Processa(fonte, leitor, c);
    };
    const long antes = PicoMemoriaKb();
    {
        Lote lote = LoteDasFixtures();
        const ResultadoRetorno r = le(caminho, lote);
        EXPECT_EQ(r.fim, ResultadoRetorno::Concluido) << r.mensagem.toStdString();
        ASSERT_EQ(r.linhas.size(), 1u);
        EXPECT_EQ(r.avisos.size(), Execucao::AvisosGuardados);
        EXPECT_GT(r.avisosOmitidos, 800000);
        EXPECT_EQ(lote.buscas.size(), 1);
    }
    // the same size without a line end: another layout, refused
    const QString semFim = pasta.filePath("sem_fim.ret");
    {
        QFile f(semFim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray bloco(4 << 20, 'A');
        for (qint64 escrito = 0; escrito < kTamanho; escrito += bloco.size())
            f.write(bloco);
    }
    {
        Lote lote = LoteDasFixtures();
        const ResultadoRetorno r = le(semFim, lote);
        EXPECT_EQ(r.fim, ResultadoRetorno::Recusado);
        EXPECT_TRUE(r.mensagem.contains(QStringLiteral("a linha 1 tem %1 posições").arg(kTamanho)))
            << r.mensagem.toStdString();
        EXPECT_TRUE(lote.buscas.isEmpty());
    }
    // far below the file's size (loosely: the peak of the whole process)
    EXPECT_LT(PicoMemoriaKb() - antes, 64L * 1024);
}

// ------------------------------------------------------------ every reader

#include "bankfiles/returns/U_ProcessarRetornoBradesco.h"
#include "bankfiles/returns/U_ProcessarRetornoHSBC.h"
#include "bankfiles/returns/U_ProcessarRetornoItau.h"
#include "bankfiles/returns/U_ProcessarRetornoSafra.h"
#include "bankfiles/returns/U_ProcessarRetornoSantander.h"
#include "bankfiles/returns/U_ProcessarRetornoUnibanco.h"

#include <memory>

namespace {

struct Leitor {
    const char *nome;
    std::function<std::unique_ptr<LeitorRetorno>()> cria;
    const char *fixture;
    const char *outroLeiaute;           // a fixture of another layout
    QList<QPair<int, QString>> remessa; // what makes the header a remittance's
    int detalhe;                        // 0-based line of a graded detail
    qint64 id;                          // its row
    Pos valor;                          // an amount of that detail
    int linhaCodigo;                    // 0-based line and position of a code, and the grade of "ZZ"
    int posCodigo;
    qint64 idCodigo;
    const char *gradeCodigo;
};

template <class T> std::function<std::unique_ptr<LeitorRetorno>()> Cria() {
    return [] { return std::make_unique<T>(); };
}

const std::vector<Leitor> &Leitores() {
    static const std::vector<Leitor> l = {
        {"pagfor",
         Cria<LeitorPagfor>(),
         "pagfor_pagamento.ret",
         "brasil.ret",
         {{106, "0"}},
         1,
         1,
         {205, 217},
         1,
         279,
         1,
         "REJEITADO"},
        {"hsbc",
         Cria<LeitorHsbc>(),
         "hsbc_pagamento.ret",
         "pagfor_pagamento.ret",
         {{143, "1"}},
         2,
         1,
         {122, 134},
         2,
         231,
         1,
         "REJEITADO"},
        {"itau",
         Cria<LeitorItau>(),
         "itau.ret",
         "pagfor_pagamento.ret",
         {{143, "1"}},
         2,
         1,
         {163, 177},
         2,
         231,
         1,
         "REJEITADO"},
        {"santander",
         Cria<LeitorSantander>(),
         "santander.ret",
         "unibanco.ret",
         {{143, "1"}},
         2,
         1,
         {163, 177},
         2,
         231,
         1,
         "REJEITADO"},
        {"unibanco",
         Cria<LeitorUnibanco>(),
         "unibanco.ret",
         "safra.ret",
         {{2, "1"}, {3, "REMESSA"}},
         1,
         1,
         {488, 500},
         2,
         384,
         2,
         "REJEITADO"},
        // an occurrence code outside the error list leaves the codes "00"
        {"safra",
         Cria<LeitorSafra>(),
         "safra.ret",
         "brasil.ret",
         {{2, "1"}},
         2,
         2,
         {218, 230},
         2,
         109,
         2,
         "OK"},
    };
    return l;
}

const LinhaRetorno *LinhaId(const ResultadoRetorno &r, qint64 id) {
    for (const LinhaRetorno &l : r.linhas)
        if (l.ID == id) return &l;
    return nullptr;
}

} // namespace

TEST(RetornoComum, MalformedFilesOfEveryReader) {
    for (const Leitor &leitor : Leitores()) {
        SCOPED_TRACE(leitor.nome);
        const QStringList bom = LinhasFixture(leitor.fixture);
        ASSERT_FALSE(bom.isEmpty());
        struct Caso {
            QString nome;
            QStringList linhas;
            ResultadoRetorno::Fim fim;
            QString mensagem;
            QString aviso;
        };
        QStringList remessa = bom;
        for (const auto &[pos, texto] : leitor.remessa)
            remessa[0] = Poe(remessa[0], pos, texto);
        QStringList curta = bom;
        curta[leitor.detalhe].chop(7);
        QStringList letras = bom;
        letras[leitor.detalhe] = Poe(letras[leitor.detalhe], leitor.valor.ate - 2, "X");
        const std::vector<Caso> casos = {
            {"empty file", {}, ResultadoRetorno::Vazio, MsgArquivoVazio, ""},
            {"blank lines", {"", "  "}, ResultadoRetorno::Vazio, MsgArquivoVazio, ""},
            {"remittance by mistake", remessa, ResultadoRetorno::Recusado, MsgArquivoRemessa, ""},
            {"short line", curta, ResultadoRetorno::Concluido, "", "registro incompleto"},
            {"letters in an amount", letras, ResultadoRetorno::Erro,
             QStringLiteral("Arquivo retorno inválido na linha %1: o campo ").arg(leitor.detalhe + 1), ""},
            {"another layout", LinhasFixture(leitor.outroLeiaute), ResultadoRetorno::Recusado,
             "O arquivo não está no leiaute", ""},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome.toStdString());
            Lote lote = LoteCompleto();
            std::unique_ptr<LeitorRetorno> l = leitor.cria();
            const ResultadoRetorno r = Le(*l, c.linhas, lote);
            EXPECT_EQ(r.fim, c.fim) << r.mensagem.toStdString();
            EXPECT_TRUE(r.mensagem.contains(c.mensagem)) << r.mensagem.toStdString();
            EXPECT_TRUE(r.avisos.join("\n").contains(c.aviso)) << r.avisos.join("\n").toStdString();
            if (c.aviso.isEmpty()) EXPECT_TRUE(r.avisos.isEmpty()) << r.avisos.join("\n").toStdString();
            // nothing to process unless the run completed
            if (c.fim != ResultadoRetorno::Concluido) EXPECT_FALSE(r.bProcessa);
            if (c.fim == ResultadoRetorno::Recusado || c.fim == ResultadoRetorno::Vazio)
                EXPECT_TRUE(r.linhas.empty());
            // the spoiled detail is never graded
            if (const LinhaRetorno *row = LinhaId(r, leitor.id); row && c.fim != ResultadoRetorno::Concluido)
                ADD_FAILURE() << "the spoiled detail has a row";
            if (c.nome == "short line") {
                const LinhaRetorno *row = LinhaId(r, leitor.id);
                ASSERT_NE(row, nullptr);
                EXPECT_TRUE(row->SITUACAO.isEmpty());
                EXPECT_FALSE(row->DATA_PAGAMENTO.isValid());
            }
        }

        // a code no bank list has is still the bank's answer
        QStringList codigo = bom;
        codigo[leitor.linhaCodigo] = Poe(codigo[leitor.linhaCodigo], leitor.posCodigo, "ZZ");
        Lote lote = LoteCompleto();
        std::unique_ptr<LeitorRetorno> l = leitor.cria();
        const ResultadoRetorno r = Le(*l, codigo, lote);
        ASSERT_EQ(r.fim, ResultadoRetorno::Concluido) << r.mensagem.toStdString();
        const LinhaRetorno *row = LinhaId(r, leitor.idCodigo);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->SITUACAO, leitor.gradeCodigo);

        // CR alone and LF alone end lines as CR LF does
        Lote base = LoteCompleto();
        std::unique_ptr<LeitorRetorno> lb = leitor.cria();
        const ResultadoRetorno crlf = LeBytes(Bytes(bom, "\r\n"), *lb, base);
        ASSERT_EQ(crlf.fim, ResultadoRetorno::Concluido) << crlf.mensagem.toStdString();
        for (const char *fim : {"\r", "\n"}) {
            Lote outro = LoteCompleto();
            std::unique_ptr<LeitorRetorno> lf = leitor.cria();
            const ResultadoRetorno r2 = LeBytes(Bytes(bom, fim), *lf, outro);
            EXPECT_EQ(Descricoes(r2), Descricoes(crlf));
            EXPECT_EQ(r2.bProcessa, crlf.bProcessa);
        }
    }
}

TEST(RetornoComum, ThePayeeCompletesOnlyWhatTheFileLeftOut) {
    auto linha = [](const QVariant &banco, const QString &cgc) {
        retorno::LinhaRetorno l;
        l.BANCO = banco;
        l.FORNECEDOR = QStringLiteral("ENERGISA MATO GROSSO");
        l.CGC = cgc;
        l.CAMPO_TOTAL = retorno::FormaNome(l);
        return l;
    };
    const retorno::FavorecidoItem semConta{QStringLiteral("03467321000199"), {}, {}, {}, {}, {}};
    const retorno::FavorecidoItem comConta{QStringLiteral("03467321000199"), "001", "3344", "0", "0778899", "X"};
    const struct {
        const char *caso;
        retorno::LinhaRetorno row;
        retorno::FavorecidoItem favorecido;
        QString cgc, campoTotal;
    } casos[] = {
        {"slip of bank 341, no account", linha(341, {}), semConta, "03467321000199", "341/-/-"},
        {"registered account", linha(341, {}), comConta, "03467321000199", "1/3344-0/778899-X"},
        {"the file's own document", linha(341, "11222333000181"), semConta, "11222333000181", "341/-/-"},
        {"neither bank nor account", linha(QVariant(), {}), semConta, "03467321000199", "/ENERGISA MATO GROSSO"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        retorno::LinhaRetorno row = c.row;
        retorno::CompletaFavorecido(row, c.favorecido);
        EXPECT_EQ(row.CGC, c.cgc);
        EXPECT_EQ(row.CAMPO_TOTAL, c.campoTotal);
    }
    // the bank-data form the file gives stays
    retorno::LinhaRetorno credito = linha(237, {});
    credito.AGENCIA = "01234";
    credito.CAMPO_TOTAL = retorno::FormaDadosBancarios(credito);
    retorno::CompletaFavorecido(credito, comConta);
    EXPECT_EQ(credito.CAMPO_TOTAL, "237/01234-/-");
}
