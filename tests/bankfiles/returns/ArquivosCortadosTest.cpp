// Cut, foreign and mislabelled files given to each reader: a record shorter
// than the layout is reported by its line wherever it stands and is never
// taken for the trailer; a file without its trailers says so; segments a
// reader cannot read are named; a file of another layout of the same length
// is refused naming what it is.
#include "RetornoTestUtil.h"

#include "bankfiles/returns/RetornoCnab240.h"
#include "bankfiles/returns/U_ProcessarRetornoBradesco.h"
#include "bankfiles/returns/U_ProcessarRetornoHSBC.h"
#include "bankfiles/returns/U_ProcessarRetornoItau.h"
#include "bankfiles/returns/U_ProcessarRetornoSafra.h"
#include "bankfiles/returns/U_ProcessarRetornoUnibanco.h"

#include <memory>

using namespace retorno;
using namespace rettest;

namespace {

// Fixture names here are plain ASCII, so fromLatin1 converts them unchanged to the QString that
// LinhasFixture takes.
QStringList Fixture(const char *nome) { return LinhasFixture(QString::fromLatin1(nome)); }

// The list arrives by value, so only this copy loses its trailer. It must not be empty, because
// removeLast needs an element to remove.
QStringList SemUltima(QStringList l) {
    l.removeLast();
    return l;
}

// linha counts from 1, as the notices do, so the numbers in a case can be compared with its
// expected text: Corta(l, 3, 100) shortens l[2] to 100 characters and the reader must answer
// "Linha 3 ... com 100 de 500". The line must exist; one already that short stays as it is.
QStringList Corta(QStringList l, int linha, int tamanho) {
    l[linha - 1].truncate(tamanho);
    return l;
}

QStringList Troca(QStringList l, int linha, int pos, const QString &texto) {
    l[linha - 1] = Poe(l[linha - 1], pos, texto);
    return l;
}

// A CNAB 400 collection return: its header names the service "01 COBRANCA".
QStringList RetornoDeCobranca() {
    // The "237" put at 77 is the bank that the refusal must name. It is the same place where
    // another Safra case writes "341" to pass for a different bank.
    return {Registro(400).Em(1, "02RETORNO01COBRANCA").Em(77, "237BRADESCO"),
            Registro(400).Em(1, "1").Em(38, "D101").Em(109, "06"), Registro(400).Em(1, "9")};
}

// One row of the table. An empty mensagem or avisos is itself an expectation: the run must then
// give no message, or no notice.
struct Caso {
    const char *nome;
    // A factory rather than a reader: GoogleTest copies its parameters, and a unique_ptr member
    // would make Caso impossible to copy. It also gives each test a reader with no state left from
    // another.
    std::function<std::unique_ptr<LeitorRetorno>()> leitor;
    QStringList linhas;
    // Concluido may still come with notices, as a cut line does not stop the run. Recusado means
    // the file was turned away whole, so ids stays empty in those cases.
    ResultadoRetorno::Fim fim;
    QString mensagem;           // contained in the run's message
    QStringList avisos;         // each contained in one of the notices
    QList<qint64> ids;          // the rows, when the run completes
};

// The lambda returns unique_ptr<L>, which std::function converts to the base pointer, so readers
// of different classes fit in one table.
template <class L> std::function<std::unique_ptr<LeitorRetorno>()> Cria() {
    return [] { return std::make_unique<L>(); };
}
// Takes the layout function itself and calls it only when the test asks for its reader, so each
// reader gets a newly built layout.
std::function<std::unique_ptr<LeitorRetorno>()> Cnab240(LayoutCnab240 (*layout)()) {
    return [layout] { return std::make_unique<LeitorCnab240>(layout()); };
}

// GoogleTest accepts only letters, digits and underscores in a test name and needs each one to be
// unique. "generic CNAB 240 given Santander's segment I" becomes
// "generic_CNAB_240_given_Santander_s_segment_I", so two names that differ only in punctuation
// would clash.
std::string NomeDoCaso(const ::testing::TestParamInfo<Caso> &i) {
    std::string n = i.param.nome;
    // The cast on the next line matters for accented letters: isalnum is undefined for a negative
    // char.
    for (char &ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

class ArquivoRetorno : public ::testing::TestWithParam<Caso> {};

// The same checks serve every reader: how the run ended, its message, its notices, then its rows.
// They are EXPECTs, so one failing case shows all its differences at once.
TEST_P(ArquivoRetorno, IsReadAsFarAsItGoesAndSaysWhatItLacks) {
    const Caso &c = GetParam();
    Lote lote = LoteCompleto();
    std::unique_ptr<LeitorRetorno> leitor = c.leitor();
    const ResultadoRetorno r = Le(*leitor, c.linhas, lote);
    EXPECT_EQ(r.fim, c.fim) << r.mensagem.toStdString();
    // The empty case needs its own branch, since contains("") is true of any text and would let an
    // unexpected message pass.
    if (c.mensagem.isEmpty())
        EXPECT_TRUE(r.mensagem.isEmpty()) << r.mensagem.toStdString();
    else
        EXPECT_TRUE(r.mensagem.contains(c.mensagem)) << r.mensagem.toStdString();
    // Joined so that an expected text can be looked for in all notices at once, whatever their
    // order, and so that a failure prints the whole list.
    const QString avisos = r.avisos.join('\n');
    for (const QString &a : c.avisos)
        EXPECT_TRUE(avisos.contains(a)) << "missing: " << a.toStdString() << "\nnotices:\n" << avisos.toStdString();
    if (c.avisos.isEmpty())
        EXPECT_TRUE(r.avisos.isEmpty()) << avisos.toStdString();
    // The loop above proves only that the expected texts are there. The count catches a further
    // notice that no case asked for.
    EXPECT_EQ(r.avisos.size(), c.avisos.size()) << avisos.toStdString();
    // A refused file must leave no rows at all, not even those read before the refusal.
    if (c.fim == ResultadoRetorno::Concluido)
        EXPECT_EQ(IdsDe(r), c.ids);
    else
        EXPECT_TRUE(r.linhas.empty());
}

// Second line of the refusal when the reader recognises the other file. The Pagfor and Unibanco
// cases add it after "\n", so they check the line break too.
const QString kOutroArquivo = QStringLiteral("Escolha o banco do arquivo; nenhum item foi classificado.");

// Where a cut falls decides what survives. The Pagfor item number lies within positions 121-135,
// so a detail cut at 300 is still named by its item and keeps its row, while one cut at 100 is
// reported by line alone and row 2 disappears. MsgSemTrailer takes the number of the last line
// left: a header and six details give 7.
INSTANTIATE_TEST_SUITE_P(
    Leitores, ArquivoRetorno,
    ::testing::Values(
        // ---- Pagfor: header, six details (lines 2-7), trailer
        Caso{"Pagfor last detail cut and its trailer lost", Cria<LeitorPagfor>(),
             Corta(SemUltima(Fixture("pagfor_pagamento.ret")), 7, 300), ResultadoRetorno::Concluido, "",
             {"Linha 7 (item 000000000000105): registro incompleto, com 300 de 500 posições",
              MsgSemTrailer.arg(7)},
             {1, 2, 3, 4, 5, 6}},
        Caso{"Pagfor detail cut before its item number", Cria<LeitorPagfor>(),
             Corta(Fixture("pagfor_pagamento.ret"), 3, 100), ResultadoRetorno::Concluido, "",
             {"Linha 3: registro incompleto, com 100 de 500 posições; a linha não foi lida."}, {1, 3, 4, 5, 6}},
        Caso{"Pagfor without its trailer", Cria<LeitorPagfor>(), SemUltima(Fixture("pagfor_pagamento.ret")),
             ResultadoRetorno::Concluido, "", {MsgSemTrailer.arg(7)}, {1, 2, 3, 4, 5, 6}},
        Caso{"Pagfor with an end-of-file mark after its trailer", Cria<LeitorPagfor>(),
             Fixture("pagfor_pagamento.ret") << QStringLiteral("\x1A"), ResultadoRetorno::Concluido, "", {},
             {1, 2, 3, 4, 5, 6}},
        Caso{"Pagfor given the Unibanco file", Cria<LeitorPagfor>(), Fixture("unibanco.ret"),
             ResultadoRetorno::Recusado,
             "O arquivo é um retorno de contas a pagar do Unibanco, não um retorno Pagfor do Bradesco.\n" +
                 kOutroArquivo,
             {}, {}},
        Caso{"Pagfor given a header of no layout", Cria<LeitorPagfor>(),
             Troca(Fixture("pagfor_pagamento.ret"), 1, 66, "99"), ResultadoRetorno::Recusado,
             "O cabeçalho do arquivo (linha 1) não é o de um retorno Pagfor do Bradesco", {}, {}},
        // ---- Unibanco: header, seven records (lines 2-8), trailer
        Caso{"Unibanco last record cut and its trailer lost", Cria<LeitorUnibanco>(),
             Corta(SemUltima(Fixture("unibanco.ret")), 3, 200), ResultadoRetorno::Concluido, "",
             {"Linha 3 (item 000000000000102): registro incompleto, com 200 de 500 posições",
              MsgSemTrailer.arg(8)},
             {1, 2, 3, 4, 5, 6}},
        Caso{"Unibanco given the Pagfor file", Cria<LeitorUnibanco>(), Fixture("pagfor_pagamento.ret"),
             ResultadoRetorno::Recusado,
             "O arquivo é um retorno Pagfor do Bradesco, não um retorno de contas a pagar do Unibanco.\n" +
                 kOutroArquivo,
             {}, {}},
        Caso{"Unibanco given another bank's file", Cria<LeitorUnibanco>(),
             Troca(Fixture("unibanco.ret"), 1, 67, "341"), ResultadoRetorno::Recusado,
             "O arquivo retorno é do banco 341, e este leitor lê os retornos do(s) banco(s) 409.", {}, {}},
        // ---- Safra: header, seven details (lines 2-8), trailer
        Caso{"Safra last detail cut and taken for no trailer", Cria<LeitorSafra>(),
             Corta(SemUltima(Fixture("safra.ret")), 8, 200), ResultadoRetorno::Concluido, "",
             {"Linha 8 (item 106): registro incompleto, com 200 de 400 posições", MsgSemTrailer.arg(8)},
             {1, 2, 4, 6, 7}},
        Caso{"Safra given a CNAB 400 collection return", Cria<LeitorSafra>(), RetornoDeCobranca(),
             ResultadoRetorno::Recusado,
             "O arquivo é um retorno de cobrança (CNAB 400) do banco 237, não um retorno de pagamentos a "
             "fornecedores do Safra.",
             {}, {}},
        Caso{"Safra given another bank's file", Cria<LeitorSafra>(), Troca(Fixture("safra.ret"), 1, 77, "341"),
             ResultadoRetorno::Recusado,
             "O arquivo retorno é do banco 341, e este leitor lê os retornos do(s) banco(s) 422.", {}, {}},
        // ---- CNAB 240 (brasil.ret: lotes of A, J, O and N, trailers at 11, 17, 21, 24 and 25)
        Caso{"CNAB 240 segment J cut before its item number", Cnab240(&LayoutBrasil),
             Corta(Fixture("brasil.ret"), 13, 150), ResultadoRetorno::Concluido, "",
             {"Linha 13: registro incompleto, com 150 de 240 posições; a linha não foi lida."},
             {1, 2, 3, 6, 7, 8, 9}},
        Caso{"CNAB 240 lote header cut", Cnab240(&LayoutBrasil), Corta(Fixture("brasil.ret"), 12, 20),
             ResultadoRetorno::Concluido, "", {"Linha 12: registro incompleto, com 20 de 240 posições"},
             {1, 2, 3, 5, 6, 7, 8, 9}},
        Caso{"CNAB 240 without its last lote trailer and file trailer", Cnab240(&LayoutBrasil),
             Fixture("brasil.ret").mid(0, 23), ResultadoRetorno::Concluido, "",
             {"O lote aberto na linha 22 não tem trailer de lote", MsgSemTrailer.arg(23)},
             {1, 2, 3, 5, 6, 7, 8, 9}},
        Caso{"CNAB 240 with a lote that never closes", Cnab240(&LayoutBrasil),
             [] {
                 // The lambda is called on the spot, so the case holds the edited list and not a
                 // function.
                 QStringList l = Fixture("brasil.ret");
                 l.removeAt(16);   // the trailer of the second lote
                 return l;
             }(),
             ResultadoRetorno::Concluido, "", {"O lote aberto na linha 12 não tem trailer de lote"},
             {1, 2, 3, 5, 6, 7, 8, 9}},
        Caso{"Itau segment J cut before its item number", Cria<LeitorItau>(), Corta(Fixture("itau.ret"), 7, 150),
             ResultadoRetorno::Concluido, "", {"Linha 7: registro incompleto, com 150 de 240 posições"}, {1, 2, 5, 6}},
        // the generic reader given the files of banks with layouts of their own
        Caso{"generic CNAB 240 given Itau's bills and tributes", Cnab240(&LayoutCnab240Generico), Fixture("itau.ret"),
             ResultadoRetorno::Concluido, "",
             {"Linha 11: segmento O do banco 341, que tem leiaute próprio (leitor itau)",
              "Linha 14: segmento N do banco 341, que tem leiaute próprio (leitor itau)"},
             {1, 2, 3}},
        Caso{"generic CNAB 240 given Santander's segment I", Cnab240(&LayoutCnab240Generico), Fixture("santander.ret"),
             ResultadoRetorno::Concluido, "", {"Linha 4: segmento I do banco 033, que tem leiaute próprio (leitor santander)"},
             {1, 2, 3, 4}},
        Caso{"HSBC given a segment it does not read", Cria<LeitorHsbc>(),
             [] {
                 QStringList l = Fixture("hsbc_pagamento.ret");
                 l.insert(8, Registro().Em(1, "399").Em(4, "0002").Em(8, "3").Em(14, "O").Em(123, "D105"));
                 return l;
             }(),
             ResultadoRetorno::Concluido, "", {"Linha 9: segmento O, que este leitor não lê"}, {1, 2, 3, 4}}),
    NomeDoCaso);

} // namespace
