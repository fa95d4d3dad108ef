// Which reader the return screen's "&Executar" calls for a bank.
#include "frame/K40213_QV52704.h"
#include "frame/U_Datamodule_Library.h"
#include "host/U_Processar_Retorno.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

// Checks how a bank gets its return-file reader, first as a pure choice and then against the
// database. The first test passes LeitorDoBanco a bank code and a registered name: a known
// reader's name wins, otherwise the code decides, so 237 gives bradescocnab240 when the name is
// empty and bradesco when it is registered. The second stores names in the banco table and expects
// ExportacaoDoBanco to return the chosen reader prefixed with ex_processar_retorno_.
TEST(ProcessarRetornoHost, TheRegisterNamesTheReaderElseTheBankCodeDoes) {
    struct Caso {
        int banco;
        const char *registrado;
        const char *leitor;
    } casos[] = {
        {341, "", "itau"},
        {33, "", "santander"},
        {399, "", "hsbc"},
        {409, "", "unibanco"},
        {422, "", "safra"},
        {1, "", "brasil"},
        {356, "", "real"},
        {237, "", "bradescocnab240"},
        {237, "bradesco", "bradesco"},                        // Bradesco's two layouts: the register decides
        {237, " EX_PROCESSAR_RETORNO_BRADESCO ", "bradesco"}, // by the export's name too
        {104, "", "cnab240"},
        {745, "", "cnab240"},
        {104, "itau", "itau"},
        // a name that is no reader of the library is never called
        {341, "gera_pagamento_eletronico_itau", "itau"},
        {341, "../../lib/x", "itau"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.banco) + " " + c.registrado);
        EXPECT_EQ(TF_Processar_Retorno::LeitorDoBanco(c.banco, c.registrado), c.leitor);
    }
}

TEST(ProcessarRetornoHost, TheExportOfTheBanksRegister) {
    // Clearing the three codes first keeps rows from an earlier run out of the insert and its
    // expected results.
    testdb::Exec("delete from vorna_fin.banco where codigo_banco in (237, 341, 422)");
    testdb::Exec("insert into vorna_fin.banco (codigo_banco, nome, retorno_pagamento_eletronico) values "
                 "(237, 'Bradesco', 'bradesco'), (341, 'Itaú', null), (422, 'Safra', 'cnab240')");
    PGconn *host = testdb::Connect("operador");
    frame::IniciaBiblioteca();
    DataModule_Library->Database1->Close();
    // Database1 works on a connection the test opened, so the test also has to finish it.
    DataModule_Library->Database1->SetHandle(host);
    EXPECT_EQ(TF_Processar_Retorno::ExportacaoDoBanco(237), "ex_processar_retorno_bradesco");
    EXPECT_EQ(TF_Processar_Retorno::ExportacaoDoBanco(341), "ex_processar_retorno_itau");
    // By code alone 422 would give safra; its registered cnab240 overrides that, while the null of
    // 341 falls back to the code.
    EXPECT_EQ(TF_Processar_Retorno::ExportacaoDoBanco(422), "ex_processar_retorno_cnab240");
    EXPECT_EQ(TF_Processar_Retorno::ExportacaoDoBanco(399), "ex_processar_retorno_hsbc");
    // Close comes before PQfinish, which frees the PGconn that Database1 was given.
    DataModule_Library->Database1->Close();
    PQfinish(host);
}
