/*
 * Prints trade bills in two layouts and marks their titles as printed. The Ovalstrand run opens
 * the form's invoice query, turns each row into a fixed block of text lines, sends the whole run
 * to the matrix printer as one byte stream and then marks the titles it collected. The Lurivalda
 * run places each title on the form's print component by row and column and marks it on its own,
 * except that bills bound for a PDF are written apart, joined at the end and marked then. Both
 * take their selection from vorna.clausula_in, which must be filled beforehand, and both leave
 * state on the form for the next call.
 */
#include "slips/runs/U_Duplicatas.h"

#include "frame/K40213_QV52704.h"
#include "frame/U_Rotinas_Formatacao.h"
#include "platform/os/Pdf.h"
#include "platform/os/Shell.h"
#include "platform/ui/Dialogs.h"
#include "slips/runs/U_BoletosMatricial.h"

#include <QFile>
#include <QScopeGuard>

#include <map>

namespace {

// Capitals of the letters a to z only.
QString Maiusculas(const QString &texto) {
    // Accented letters pass unchanged, so "três" gives "TRêS". The Lurivalda run strips the
    // accents before it calls this; the Ovalstrand run keeps them.
    QString r = texto;
    for (QChar &c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

QString Brancos(int n) {
    return QString(n, QLatin1Char(' '));
}

QString Data(const data::TField &f) {
    return f.IsNull() ? QString() : f.AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

// Moves titles from "G" to "I" as one unit of work. The test on "G" in the WHERE makes a second
// call for the same title change nothing, and a title in another state keeps it. An empty list
// returns before the database is touched.
void MarcaImpressas(const QList<qint64> &titulos) {
    if (titulos.isEmpty()) return;
    GravaTudoOuNada(QStringLiteral("erp_duplicatas"), [&titulos](data::TDatabase &db) {
        for (qint64 t : titulos)
            db.Execute(QStringLiteral("UPDATE vorna_fin.titulo_receber SET situacao_duplicata = 'I' "
                                      "WHERE sequencial_titulo_receber = $1 AND situacao_duplicata = 'G'"),
                       {t});
    });
}

// ---------------------------------------------------------------- Ovalstrand

void AbreDuplicatas(TF_Duplicata &f) {
    // The query is closed before its text changes and then reopened. The added clause starts with
    // "and", so SQLDuplicata has to end inside a WHERE clause; the ORDER BY comes last and fixes
    // the order in which the bills are printed.
    f.Q_Duplicata.Close();
    f.Q_Duplicata.SetSQLText(f.SQLDuplicata +
                             QStringLiteral("\nand nf.sequencial_nota_saida in ( SELECT NUMERO FROM VORNA.CLAUSULA_IN "
                                            "WHERE CHAVE = 0) \norder by nf.nota_saida"));
    f.Q_Duplicata.Open();
}

// The invoices of a load manifest: the alternative query becomes the base
// one, for this call and the next.
bool RomaneioComNotas(TF_Duplicata &f) {
    // The host may have no Q_NotaSaida, or have it closed or empty; all three count as no
    // manifest. Otherwise the manifest of its current row is counted, and one above zero is
    // enough.
    if (!f.Q_NotaSaida || !f.Q_NotaSaida->Active() || f.Q_NotaSaida->IsEmpty()) return false;
    f.Q_VerificaRomaneio.Close();
    f.Q_VerificaRomaneio.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
        .SetValue(f.Q_NotaSaida->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
    f.Q_VerificaRomaneio.Open();
    return f.Q_VerificaRomaneio.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0;
}

} // namespace

void ImpressaoDuplicataOvalstrand(TF_Duplicata &Form) {
    TF_Duplicata &f = Form;
    f.ArquivoImpressora = os::CaminhoTemporarioPrivado(QStringLiteral("Dup.txt"));
    AbreDuplicatas(f);
    // The alternative query is tried only when the base one finds nothing and the manifest has
    // invoices. It is stored in the form's SQLDuplicata because AbreDuplicatas builds its text
    // from that field.
    if (f.Q_Duplicata.IsEmpty() && RomaneioComNotas(f)) {
        f.SQLDuplicata = f.Q_DuplicataAlternativa.SQLText();
        AbreDuplicatas(f);
    }

    QStringList linhas;
    QList<qint64> titulos;
    data::TQuery &q = f.Q_Duplicata;
    for (q.First(); !q.Eof(); q.Next()) {
        auto c = [&q](const char *nome) -> const data::TField & { return q.FieldByName(QString::fromLatin1(nome)); };
        const data::Currency valor = c("valor").AsCurrency();
        // The amount is rounded to cents before it is put into words, so 10.005 is spelled as
        // 10.01. The words are then cut by position into three pieces of 90 characters; a piece
        // past the end of the text is empty.
        f.ValorExtenso = Maiusculas(f.Extenso.Texto(valor.ArredondaMeioAcima(2).Cents()));
        f.Extenso1 = f.ValorExtenso.mid(0, 90);
        f.Extenso2 = f.ValorExtenso.mid(90, 90);
        f.Extenso3 = f.ValorExtenso.mid(180, 90);
        // The index in b is the print line inside the bill. Entries left unset still go out as
        // blank lines, which keeps each bill at 36 lines and the next one in step with the form;
        // adding or dropping an entry would shift every bill after it.
        QStringList b(36);
        b[0] = QStringLiteral("\x1b\x0f");
        b[5] = Brancos(90) + Data(c("data_emissao"));
        b[9] = Brancos(38) + data::FormatFloat(QStringLiteral("000000"), c("nota_saida").AsFloat()) + Brancos(17) +
               data::FormatFloat(QStringLiteral("###,###,##0.00"), valor.ToDouble()) + Brancos(17) +
               c("numero_titulo").AsString() + Brancos(9) + Data(c("data_vencimento"));
        b[16] = Brancos(47) + c("razao_social").AsString();
        b[17] = Brancos(47) + c("endereco").AsString();
        b[18] = Brancos(47) + c("descricao").AsString().trimmed() + Brancos(54) + c("uf").AsString();
        b[19] = Brancos(47) + c("descricao").AsString() + QStringLiteral(" - ") + c("uf").AsString() + Brancos(43) +
                c("cep").AsString();
        b[20] = Brancos(47) + c("endereco").AsString();
        b[21] = Brancos(47) + c("cgc").AsString() + Brancos(43) + c("inscricao_estadual").AsString();
        b[24] = Brancos(47) + f.Extenso1;
        b[25] = Brancos(47) + f.Extenso2;
        b[26] = Brancos(47) + f.Extenso3;
        linhas << b;
        titulos << c("sequencial_titulo_receber").AsLargeInt();
    }
    // The block's first line switches condensed print on; this last line switches it off again for
    // whatever the printer does next.
    linhas << QStringLiteral("\x1b\x12");
    QByteArray bytes;
    for (const QString &l : linhas) bytes += print::Windows1252(l) + "\r\n";

    // The file is the printer's text; it leaves no trace once sent.
    auto remove = qScopeGuard([&f] { QFile::remove(f.ArquivoImpressora); });
    // The removal guard is declared before the file object, so on leaving the file is closed first
    // and then removed, also when opening or writing fails. A short write counts as a failure and
    // stops the run before anything is printed.
    QFile arquivo(f.ArquivoImpressora);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(bytes) != bytes.size())
        throw data::Exception(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(f.ArquivoImpressora));
    arquivo.close();
    print::TMatrixPrinter impressora;
    impressora.Destino = print::DestinoPadrao();
    impressora.EnviaBytes(bytes);
    // Comes after the send on purpose: when sending throws, no title is marked and the whole run
    // can be repeated.
    MarcaImpressas(titulos);
}

// ---------------------------------------------------------------- Lurivalda

namespace {

// Takes unpaid titles only. Kinds with "O" print the original due date, falling back to the
// current one. In the place of payment each part carries its own separator, and a part that is
// empty turns null together with it, so no stray " - " or "CEP." is left. The day of departure
// comes from the title's first invoice that has one.
const char *const kTitulosLurivalda = R"sql(
SELECT t.sequencial_titulo_receber, t.numero_titulo, t.data_emissao, t.valor, t.desconto, t.data_desconto,
       coalesce(t.abatimento, 0) AS abatimento,
       CASE WHEN ec.impressao_vencimento_fat = 'O' THEN coalesce(t.data_vencimento_original, t.data_vencimento)
            ELSE t.data_vencimento END AS data_vencimento,
       ec.descricao AS descricao_especie_cobranca, cli.razao_social, cli.cep, cli.cgc, cli.tipo_pessoa,
       cli.inscricao_estadual, cli.uf,
       btrim(coalesce(cli.endereco, '') || ' ' || coalesce(cli.numero, '')) AS endereco,
       coalesce(nullif(btrim(coalesce(cli.endereco_cobranca, '') || ' ' || coalesce(cli.numero_cobranca, '')), ''), '')
         || coalesce(' - CEP.' || nullif(cli.cep_cobranca, ''), '') || coalesce(' - ' || nullif(cli.cidade_cobranca, ''), '')
         || coalesce('-' || nullif(cli.uf_cobranca, ''), '') AS praca_pagamento,
       coalesce(nullif(cli.bairro_cobranca, ''), nullif(cli.bairro, ''), ' - ') AS bairro_cobranca,
       cli.cidade AS descricao,
       CASE WHEN rep.codigo_representante IS NULL THEN '' ELSE rep.codigo_representante || ' - ' || coalesce(rep.razao_social, '') END
         AS representante,
       CASE WHEN b.codigo_banco IS NULL THEN '' ELSE b.codigo_banco || ' - ' || b.nome END AS banco,
       (SELECT to_char(n.data_saida, 'DD') FROM vorna_fin.relacionamento_titulo_receber r
          JOIN vorna_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida
         WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber AND n.data_saida IS NOT NULL
         ORDER BY n.sequencial_nota_saida LIMIT 1) AS nota_dia_saida
  FROM vorna_fin.titulo_receber t
  JOIN vorna_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
  JOIN vorna_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
  LEFT JOIN vorna_fin.representante rep ON rep.codigo_representante = t.codigo_representante
  LEFT JOIN vorna_fin.banco b ON b.codigo_banco = t.codigo_banco
 WHERE t.data_baixa IS NULL
   AND t.sequencial_titulo_receber IN (SELECT k.numero FROM vorna.clausula_in k WHERE k.chave = 2)
 ORDER BY t.sequencial_titulo_receber
)sql";

// At most one rural property per title, that of the first related sale; no row means that the
// client's own data is printed.
const char *const kPropriedade = R"sql(
SELECT p.inscricao_produtor, p.endereco, p.cidade, p.cep, p.uf
  FROM vorna_fin.relacionamento_titulo_receber r
  JOIN vorna_fin.venda_pdv v ON v.sequencial_venda_pdv = r.sequencial_venda_pdv
  JOIN vorna_pec.propriedade_rural p ON p.id_propriedade_rural = v.id_propriedade_rural
 WHERE r.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY r.sequencial_venda_pdv LIMIT 1
)sql";

// Gives a row when the title has an instruction of type "A" and an order item with a contractual
// discount above zero. Only the presence of the row matters.
const char *const kAcordo = R"sql(
SELECT 1 FROM vorna_fin.instrucao_titulo it
  JOIN vorna_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
 WHERE it.sequencial_titulo_receber = $1 AND ic.campo_modificacao = 'A'
   AND EXISTS (SELECT 1 FROM vorna_fin.relacionamento_titulo_receber r
                 JOIN vorna_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
                 JOIN vorna_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
                WHERE r.sequencial_titulo_receber = it.sequencial_titulo_receber AND i.desconto_contratual > 0)
 LIMIT 1
)sql";

// The digits of a text as a number of n digits, or the conversion error.
QString Digitos(const QString &texto, int n) {
    // Punctuation is dropped and short numbers are filled with zeros on the left, so "12.3" asked
    // for 11 digits gives "00000000123".
    QString d;
    for (QChar c : texto)
        if (c.isDigit()) d += c;
    if (d.isEmpty()) throw EConvertError(QStringLiteral("\"%1\" não é um valor numérico válido").arg(texto));
    return d.rightJustified(n, QLatin1Char('0'));
}

// Cuts d into the given group sizes and puts one separator between neighbours. separadores needs
// one character fewer than there are groups, in the same order.
QString Agrupa(const QString &d, std::initializer_list<int> grupos, const char *separadores) {
    QString r;
    int p = 0, i = 0;
    for (int g : grupos) {
        if (i > 0) r += QLatin1Char(separadores[i - 1]);
        r += d.mid(p, g);
        p += g;
        ++i;
    }
    return r;
}

} // namespace

// "123" becomes "00.000.000/0001-23". Texto is assigned only after the digits were read, so it
// keeps its old content when the conversion error is raised.
QString MascaraCNPJ(QString &Texto) {
    Texto = Agrupa(Digitos(Texto, 14), {2, 3, 3, 4, 2}, "../-");
    return Texto;
}

// "123" becomes "000.000.001-23"; on the conversion error Texto is unchanged, as with the CNPJ.
QString MascaraCPF(QString &Texto) {
    Texto = Agrupa(Digitos(Texto, 11), {3, 3, 3, 2}, "..-");
    return Texto;
}

void ImpressaoDuplicataLurivalda(TF_Duplicata &Form) {
    TF_Duplicata &f = Form;
    // Asked once per form, and the flag is set for a blank answer too. Blank leaves the sentence
    // empty, and its row on the bill is then skipped.
    if (!f.CondicoesPerguntadas) {
        const QString resposta = ui::InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%")).trimmed();
        f.CondicoesEspeciais =
            resposta.isEmpty() ? QString() : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %1 AO MES").arg(resposta);
        f.CondicoesPerguntadas = true;
    }
    data::TQuery &q = f.Q_Duplicata;
    q.Close();
    q.SetSQLText(QString::fromUtf8(kTitulosLurivalda));
    q.Open();
    f.Q_Observacao.Close();
    f.Q_Observacao.SetSQLText(QStringLiteral(
        "SELECT id_titulo_receber_observacao, sequencial_titulo_receber, observacao1, observacao2, observacao3, "
        "observacao4 FROM vorna_fin.titulo_receber_observacao WHERE sequencial_titulo_receber = "
        ":SEQUENCIAL_TITULO_RECEBER ORDER BY id_titulo_receber_observacao"));
    data::TQuery propriedade;
    propriedade.SetSQLText(QString::fromUtf8(kPropriedade));
    // Without this database the run goes on, and the agreement text stays empty.
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    TRDprint &p = f.RDprint;
    // the bills sent to PDF files: per file, the bills' own files and titles
    std::map<QString, std::pair<QStringList, QList<qint64>>> emPdf;
    // The guard holds the list by reference and removes whatever it contains on any exit, so
    // temporary parts do not outlive a failed print or join.
    QStringList partes;
    auto apaga = qScopeGuard([&partes] {
        for (const QString &a : partes) QFile::remove(a);
    });

    for (q.First(); !q.Eof(); q.Next()) {
        auto c = [&q](const char *nome) -> const data::TField & { return q.FieldByName(QString::fromLatin1(nome)); };
        const qint64 titulo = c("sequencial_titulo_receber").AsLargeInt();
        // Each title is a print job of its own: opened here, then either closed, which sends it,
        // or discarded. Any path that leaves the title without closing has to discard it.
        p.Abrir();
        const QString acordo = db && db->ExecuteScalar(QString::fromUtf8(kAcordo), {titulo}).isValid()
                                   ? QStringLiteral("REF. ACORDO COMERCIAL")
                                   : QString();
        propriedade.Close();
        propriedade.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(titulo);
        propriedade.Open();
        // The property's value where it has one, else the client's.
        auto dado = [&](const char *daPropriedade, const char *doCliente) {
            if (!propriedade.IsEmpty()) {
                const QString v = propriedade.FieldByName(QString::fromLatin1(daPropriedade)).AsString();
                if (!v.isEmpty()) return v;
            }
            return c(doCliente).AsString();
        };

        const QDate emissao = c("data_emissao").AsDateTime().date();
        const QDate vencimento = c("data_vencimento").AsDateTime().date();
        const QString mes = Maiusculas(MesPorExtenso(emissao.month()));
        p.Imp(7, 56, emissao.toString(QStringLiteral("dd")) + QStringLiteral(" DE ") + mes + QStringLiteral(" DE ") +
                         emissao.toString(QStringLiteral("yyyy")));
        p.Imp(9, 7, mes);
        p.Imp(9, 22, emissao.toString(QStringLiteral("yyyy")));
        p.ImpF(11, 29, c("numero_titulo").AsString(), {comp17});
        p.Imp(11, 38, QStringLiteral("R$"));
        p.Imp(11, 41, data::FormatFloat(QStringLiteral(",0.00"), c("valor").AsFloat()).rightJustified(10, QLatin1Char(' ')));
        p.ImpF(11, 53, c("numero_titulo").AsString(), {comp17});
        // A title due on its issue date is payable on presentation and prints that text instead of
        // a date.
        p.ImpF(11, 62, vencimento != emissao ? Data(c("data_vencimento")) : QStringLiteral("C/Apresen."), {comp12});
        const data::Currency abatimento = c("abatimento").AsCurrency();
        // One row serves both reductions, and the abatement wins. The discount and its date appear
        // only when there is no abatement.
        if (abatimento > data::Currency()) {
            p.ImpF(13, 36, QStringLiteral("R$ ") + data::FormatFloat(QStringLiteral(",0.00"), abatimento.ToDouble()) + ' ' + acordo,
                   {comp17});
        } else if (c("desconto").AsCurrency() > data::Currency()) {
            p.Imp(13, 38, data::FormatFloat(QStringLiteral(",0.00"), c("desconto").AsFloat()));
            p.Imp(13, 60, Data(c("data_desconto")));
        }
        if (!f.CondicoesEspeciais.isEmpty()) {
            p.ImpF(14, 38, f.CondicoesEspeciais, {comp17});
            p.Imp(14, int(f.CondicoesEspeciais.size()) + 40, QStringLiteral(" "));
        }
        p.Imp(15, 39, c("razao_social").AsString());
        p.Imp(16, 39, dado("ENDERECO", "endereco"));
        p.Imp(17, 39, dado("CIDADE", "descricao"));
        p.ImpF(17, 66, dado("CEP", "cep"), {comp17});
        p.ImpF(17, 77, dado("UF", "uf") + QLatin1Char(' '), {comp17});
        const QString praca = c("praca_pagamento").AsString();
        p.ImpF(18, 39, praca.left(70), {comp17});
        p.ImpF(19, 39, c("bairro_cobranca").AsString().left(50), {comp17});
        QString documento = c("cgc").AsString();
        try {
            c("tipo_pessoa").AsString() != QLatin1String("J") ? MascaraCPF(documento) : MascaraCNPJ(documento);
        } catch (const EConvertError &) {
            // The open job is discarded before the error leaves, so no half-drawn bill stays on
            // the form's component. documento still holds the client's original text for the
            // message, because the mask functions change it only on success.
            p.Descarta();
            throw data::Exception(QStringLiteral("A duplicata do título %1 não pode ser impressa: o CPF/CNPJ do cliente "
                                                 "(\"%2\") não tem dígitos.")
                                      .arg(titulo)
                                      .arg(documento));
        }
        p.ImpF(20, 39, documento, {comp17});
        p.ImpF(20, 66, dado("INSCRICAO_PRODUTOR", "inscricao_estadual"), {comp17});
        // The asterisks fill the unused part of the three amount lines. They take 3 x 43 = 129
        // characters, and the 135 asterisks alone are more than that, so even the shortest amount
        // leaves no gap where words could be added.
        f.ValorExtenso =
            (f.Extenso.Texto(c("valor").AsCurrency().ArredondaMeioAcima(2).Cents()) + QLatin1Char(' ') + QString(135, QLatin1Char('*')))
                .trimmed();
        f.Extenso1 = Maiusculas(RemoveAcentos(f.ValorExtenso.mid(0, 43)));
        f.Extenso2 = Maiusculas(RemoveAcentos(f.ValorExtenso.mid(43, 43)));
        f.Extenso3 = Maiusculas(RemoveAcentos(f.ValorExtenso.mid(86, 43)));
        p.Imp(22, 38, f.Extenso1);
        p.Imp(23, 38, f.Extenso2);
        p.Imp(24, 38, f.Extenso3);
        if (!c("nota_dia_saida").AsString().isEmpty()) p.Imp(31, 29, c("nota_dia_saida").AsString());
        p.Imp(32, 29, c("descricao_especie_cobranca").AsString());
        p.Imp(33, 29, (QStringLiteral("REPRESENTANTE.: ") + c("representante").AsString()).left(52));
        f.Q_Observacao.Close();
        f.Q_Observacao.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(titulo);
        f.Q_Observacao.Open();
        // Remarks run down the left margin from row 13, one row per record, beside the fields
        // already placed on the same rows.
        int linha = 13;
        for (f.Q_Observacao.First(); !f.Q_Observacao.Eof(); f.Q_Observacao.Next(), ++linha) {
            auto o = [&f](const char *nome) { return f.Q_Observacao.FieldByName(QString::fromLatin1(nome)).AsString(); };
            p.Imp(linha, 2, o("OBSERVACAO1"));
            p.Imp(linha, 5, o("OBSERVACAO2"));
            p.Imp(linha, 13, o("OBSERVACAO3"));
            QString plano;
            // A fourth remark that reads as a number is printed with two decimals; any other text
            // is printed as typed.
            const QString valor = data::ParseNumberText(o("OBSERVACAO4"), plano)
                                      ? data::FormatFloat(QStringLiteral("0.00"), plano.toDouble())
                                      : o("OBSERVACAO4");
            p.Imp(linha, 17, valor.rightJustified(10, QLatin1Char(' ')));
        }
        // Marked only once the bill was confirmed and sent.
        if (!p.Setup()) {
            // An unconfirmed bill stays "G", and the run goes on with the next title.
            p.Descarta();
            continue;
        }
        print::DestinoImpressao &destino = p.Impressora().Destino;
        if (destino.tipo == print::DestinoImpressao::Pdf) {
            // A bill for a PDF file waits in a file of its own; the run's
            // bills of one file are joined into it at the end, and only then
            // marked (a file written at each bill would keep only the last).
            const QString final = destino.nome;
            const QString parte = os::CaminhoTemporarioPrivado(QStringLiteral("duplicata-%1.pdf").arg(titulo));
            destino.nome = parte;
            // destino is the printer's own setting, changed in place. The guard puts the chosen
            // file name back even when closing throws, otherwise the next title would take the
            // temporary name for the user's choice.
            auto volta = qScopeGuard([&destino, final] { destino.nome = final; });
            partes << parte;
            p.Fechar();
            emPdf[final].first << parte;
            emPdf[final].second << titulo;
            continue;
        }
        p.Fechar();
        // Marked title by title, so bills already sent stay marked when a later one fails.
        MarcaImpressas({titulo});
    }
    for (const auto &[arquivo, bills] : emPdf) {
        try {
            // The parts are joined in the order the titles were walked. A failed join leaves that
            // file's titles unmarked, and those of the files not yet joined.
            os::JuntaArquivosPDF(bills.first, arquivo);
        } catch (const os::ErroOS &e) {
            throw data::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, e.Mensagem()));
        }
        MarcaImpressas(bills.second);
    }
}

// The host passes the address of its form pointer, hence the double dereference. The work runs
// inside ExecutaExportacao, as in the other entry point.
extern "C" __attribute__((visibility("default"))) void ex_impressao_duplicata_ovalstrand(TF_Duplicata **Form) {
    frame::ExecutaExportacao("ex_impressao_duplicata_ovalstrand", [Form] { ImpressaoDuplicataOvalstrand(**Form); });
}

extern "C" __attribute__((visibility("default"))) void ex_impressao_duplicata_lurivalda(TF_Duplicata **Form) {
    frame::ExecutaExportacao("ex_impressao_duplicata_lurivalda", [Form] { ImpressaoDuplicataLurivalda(**Form); });
}
