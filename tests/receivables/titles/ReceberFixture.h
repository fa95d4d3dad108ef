// A small company with receivable titles of two clients (one whose name
// holds a comma and a quote), the collection kinds and cost accounts they
// use, and the receivables list over them, on the harness' database.
#pragma once

#include "frame/FrameFixture.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/ui/ScriptedDialogs.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

#include <QProcess>

namespace recebertest {

// The text of a PDF file, laid out as printed.
inline QString TextoPdf(const QString &arquivo) {
    // The trailing "-" makes pdftotext write to standard output, which is read once the process
    // has ended. Exit code and start errors are not looked at, so a missing tool shows up as an
    // empty text in the caller's comparison.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Amounts are written as text with a decimal point, so no floating-point literal stands between
// the test and the value it means.
inline data::Currency R(const char *t) {
    return data::Currency::Parse(QString::fromLatin1(t));
}

// Tests derived from this share one set of reference rows, seeded once, while titles and what
// hangs on them are deleted before each test. Each test gets its own scripted dialogs and its own
// list form.
class Receber : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        // The flag lives as long as the process, not the fixture object, which gtest builds anew
        // for each test. Without it the plain INSERTs of Semeia would run again with the same
        // keys.
        static bool semeado = false;
        if (!semeado) {
            Semeia();
            semeado = true;
        }
        // Clearing comes before the test rather than after it, so rows left by a test that stopped
        // halfway do not reach the next one.
        Limpa();
        DataBaseFixture::SetUp();
        dlg = std::make_unique<ui::ScriptedDialogs>();
        lista = ui::CreateForm<TF_Titulo_Receber_Novo>(nullptr);
    }
    void TearDown() override {
        // The form is held by a plain pointer and has to be freed by hand. It goes before the
        // dialogs, the reverse of the order in SetUp, so dlg exists for the form's whole life.
        lista->Free();
        dlg.reset();
        DataBaseFixture::TearDown();
    }

    // Rows are inserted before those that name their keys: entity 910 before client 10, group 3
    // before cost account 5101. Company 9 gets no usuario_empresa row for OPERADOR, unlike 1 and
    // 2. The last statement is an UPDATE, so it needs a configuration row that is already there;
    // on an empty table it would change nothing.
    static void Semeia() {
        const char *sql[] = {
            "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES"
            " (1, 'Frigorífico Teste', 1), (2, 'Filial Teste', 1), (9, 'Empresa Alheia', 1)",
            "INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', 1), ('OPERADOR', 2)",
            "INSERT INTO vorna_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$'),"
            " (2, 'Dólar', 'US$')",
            "INSERT INTO vorna_fin.indice_cotacao (codigo_indice, data, valor) VALUES (2, DATE '2000-01-01', 5)",
            "INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
            " (901, 'DUP', 'Duplicata'), (902, 'TIT', 'Título')",
            "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, ativa) VALUES"
            " (910, 910, 'Ativa', '33000167000101', 1), (912, 912, 'Inativa', '60701190000104', 0)",
            "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cidade) VALUES"
            " (10, 910, 'CASA \"BOI GORDO\", ATACADO', 'Boi Gordo', 'Cuiabá'),"
            " (12, 912, 'CLIENTE INATIVO', 'Inativo', 'Sinop')",
            "INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, percentual_mora_diaria, "
            "multa) VALUES (1, 'Cobrança', 'CO', 2, 10), (2, 'Carteira', 'CA', 0, 0)",
            "INSERT INTO vorna_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES (1, 'Despesas', 'D'),"
            " (3, 'Receitas', 'R')",
            "INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho, ativo, "
            "tipo_empenho_financeiro) VALUES (5101, 'Venda de couro', 3, 1, 1), (3101, 'Insumos', 1, 1, 1)",
            "INSERT INTO vorna_fin.parametros (id_parametro, codigo_empresa) VALUES (901, 1), (902, 2)",
            "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_receber,"
            " alterar_titulo) VALUES (901, 'Operador', 'OPERADOR', 1, '1')",
            "INSERT INTO vorna_fin.feriado (data, descricao) VALUES (DATE '2031-01-01', 'Ano novo')",
            "UPDATE vorna.config_vorna SET ativa_log_auditoria = 0, moeda_nacional = 1, moeda_estrangeira1 = 2,"
            " plano_contas_unificado = 0",
        };
        // The statements hold accented names, so they are read as UTF-8; Latin-1 would turn each
        // accented letter into two characters.
        for (const char *s : sql)
            testdb::Exec(QString::fromUtf8(s));
    }

    // The tables that hang on a title come before titulo_receber itself, so that references to a
    // title are gone when it is deleted. Keep that order when adding a table. Apart from
    // parametro_contabil, these are tables Semeia does not fill.
    static void Limpa() {
        for (const char *t : {"vorna_fin.instrucao_titulo", "vorna_fin.titulo_receb_inconsistencia", "vorna_fin.titulo_receber_boleto",
                              "vorna_fin.titulo_receber_anexo",
                              "vorna_fin.adiantamento_resarcimento", "vorna_fin.adiantamento_fornecedor",
                              "vorna_fin.recebimento_fatura", "vorna_fin.relacionamento_titulo_receber",
                              "vorna_fin.titulo_receber",
                              "vorna_fis.parametro_contabil"})
            testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // A test may take this permission away; here it is given back. Other columns of the
        // employee row are not restored, so a test that changes them must undo it.
        testdb::Exec("UPDATE vorna_rh.funcionario SET visualizar_titulo_receber = 1 WHERE username = 'OPERADOR'");
    }

    // A stored title of client 10, company 1, kind DUP, cost account 5101;
    // `vence` days from today.
    static void Titulo(qlonglong chave, const QString &numero, const char *valor, int vence,
                       const QString &extra = {}) {
        // Both due dates get the same value, so a test that needs them to differ sets one through
        // `extra`. A `vence` of -5 gives a title five days overdue, issued 40 days ago. The cast
        // on $3 tells the server that a number of days is added to the date.
        testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa,"
                     " codigo_empresa_local, codigo_cliente, numero_titulo, sequencial_especie_titulo, origem,"
                     " data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice,"
                     " codigo_empenho, id_especie_cobranca, usuario_criacao)"
                     " VALUES ($1, 1, 1, 10, $2, 901, 'D', current_date - 40, current_date + $3::integer,"
                     " current_date + $3::integer, $4, 1, 5101, 2, 'OPERADOR')",
                     {chave, numero, vence, QString::fromLatin1(valor)});
        // The text is pasted into the SET clause as SQL, so it can replace any column written
        // above, and string values in it need their own quotes.
        if (!extra.isEmpty())
            testdb::Exec("UPDATE vorna_fin.titulo_receber SET " + extra + " WHERE sequencial_titulo_receber = $1",
                         {chave});
    }

    // (the ticks first: unticking the last box ticks another one)
    void Pesquisa(bool abertos, bool liquidados, bool vencidos) {
        const bool v[] = {abertos, liquidados, vencidos};
        ui::TCheckBox *c[] = {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3};
        // For (false, true, false) box 2 is ticked first, and then 1 and 3 can be cleared with one
        // still on. With three false values the last clearing ticks a box again, so the search
        // does not run with none.
        for (int i = 0; i < 3; ++i)
            if (v[i]) c[i]->SetChecked(true);
        for (int i = 0; i < 3; ++i)
            if (!v[i]) c[i]->SetChecked(false);
        lista->B_Pesquisa->Click();
    }
    // The keys the list shows, in its order.
    QList<qlonglong> Chaves() {
        QList<qlonglong> r;
        // This walks the form's own query, not a copy, and leaves it at the end. A test that then
        // needs a certain row has to move there again.
        auto &q = *lista->Q_Titulo_Receber;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("CHAVE").AsLargeInt();
        return r;
    }
    // A stored slip row of the title (no document).
    static void Boleto(qint64 chave) {
        // The title's key also serves as the slip's own key, so a title gets one slip at most
        // through this helper.
        testdb::Exec("INSERT INTO vorna_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber,"
                     " nosso_numero) VALUES ($1::numeric, $1::numeric, 'NN')",
                     {chave});
    }
    // The title's inconsistencies, sorted.
    static QStringList Inconsistencias(qint64 chave) {
        QStringList r;
        // Sorting by the message makes the result independent of the order in which the rows were
        // written; expected lists must follow the database's sort order.
        for (const QVariantList &v : testdb::Rows("SELECT mensagem FROM vorna_fin.titulo_receb_inconsistencia WHERE"
                                                  " sequencial_titulo_receber = $1 ORDER BY 1",
                                                  {chave}))
            r << v.value(0).toString();
        return r;
    }
    static int Conta(const QString &sql, const QVariantList &v = {}) {
        // A value that does not convert to a number reads as 0.
        return testdb::Scalar(sql, v).toInt();
    }

    std::unique_ptr<ui::ScriptedDialogs> dlg;
    TF_Titulo_Receber_Novo *lista = nullptr;
};

} // namespace recebertest
