/*
 * Holds independent helpers that write grouped lines of an electronic document's text, check its
 * data and supply SQL pieces for it. The writers walk a dataset from its first row, put an opening
 * and a closing line around each row and leave the fields to the callback. The checks report in
 * different ways: through the log callback and a bool, as a text that is empty when there is no
 * objection, or by throwing EeDoc. No results are kept between calls.
 */
#include "edocs/core/TX2Grupos.h"

#include "edocs/core/eDocRetornos.h"

#include <QCryptographicHash>
#include <QSet>

namespace edoc {

void EscreverGrupoPorLinha(QStringList &Lista, data::TDataSet &Query, const QString &Abre, const QString &Fecha,
                           const EscritorTX2 &Escreve) {
    // The dataset is rewound first and left at its end, and an empty one writes nothing. Escreve
    // must not move the cursor, or rows would be skipped.
    for (Query.First(); !Query.Eof(); Query.Next()) {
        Lista << Abre;
        Escreve(Lista, Query);
        Lista << Fecha;
    }
}

void EscreverDetExport(QStringList &Lista, data::TDataSet &ExportIndireta, const QVariant &Drawback,
                       const EscritorTX2 &Escreve) {
    // Only a null or unset value means no drawback; an empty text that is not null still writes
    // its line.
    const bool comDrawback = !Drawback.isNull() && Drawback.isValid();
    const QString linhaDrawback = QStringLiteral("nDraw_I51=") + Drawback.toString();
    ExportIndireta.First();
    // Without export rows, a drawback alone still needs one detExport group to carry it; with
    // neither, nothing is written.
    if (ExportIndireta.Eof()) {
        if (!comDrawback) return;
        Lista << QStringLiteral("INCLUIRPARTE=detExport") << linhaDrawback << QStringLiteral("SALVARPARTE=detExport");
        return;
    }
    for (; !ExportIndireta.Eof(); ExportIndireta.Next()) {
        Lista << QStringLiteral("INCLUIRPARTE=detExport");
        // The drawback is repeated for each row because each row opens its own detExport: two rows
        // and drawback 123 give two groups, both with nDraw_I51=123.
        if (comDrawback) Lista << linhaDrawback;
        Lista << QStringLiteral("INCLUIRPARTE=ExportInd");
        Escreve(Lista, ExportIndireta);
        Lista << QStringLiteral("SALVARPARTE=ExportInd") << QStringLiteral("SALVARPARTE=detExport");
    }
}

void EscreverSeguroMDFe(QStringList &Lista, data::TDataSet &Seguros,
                        const std::function<data::TDataSet &(const QVariant &IdSeguro)> &Averbacoes,
                        const EscritorTX2 &Escreve) {
    for (Seguros.First(); !Seguros.Eof(); Seguros.Next()) {
        Lista << QStringLiteral("incluirseg");
        Escreve(Lista, Seguros);
        // The dataset returned is read to its end before the next call, so the callback may reopen
        // the same one for each insurance. It must not return Seguros, whose cursor drives this
        // loop.
        data::TDataSet &averbacoes = Averbacoes(Seguros.FieldValue(QStringLiteral("ID_MDFE_SEGURO")));
        // The same Escreve serves both levels, so it has to tell insurance rows from endorsement
        // rows by the dataset it receives. These groups must come before salvarseg, which closes
        // the insurance they belong to.
        EscreverGrupoPorLinha(Lista, averbacoes, QStringLiteral("INCLUIRNAVER"), QStringLiteral("SALVARNAVER"),
                              Escreve);
        Lista << QStringLiteral("salvarseg");
    }
}

namespace {

QString Campo(data::TDataSet &ds, const char *nome) {
    // A missing column, a null and a blank text all read as empty, so the checks below cannot tell
    // a query without the column from a field left unfilled.
    data::TField *f = ds.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString().trimmed() : QString();
}

} // namespace

bool validarTagsCTe(const QString &NumeroDocumento, data::TDataSet &Veiculos, data::TDataSet &Impostos,
                    const LogTX2 &Log) {
    bool valido = true;
    auto falha = [&](const QString &texto) {
        // The blank line goes out before the first failure only, so valido is tested before it is
        // cleared. Checking then continues, and one call logs all the failures it finds.
        if (valido) Log(QString(), true);
        valido = false;
        Log(QStringLiteral("ERRO TAG CTe ") + NumeroDocumento + texto, true);
    };

    Veiculos.First();
    // This message goes straight to Log and not through falha, so the lack of a vehicle does not
    // by itself make the result false.
    if (Veiculos.Eof())
        Log(QStringLiteral("ERRO CTE: ") + NumeroDocumento + QStringLiteral(". É necessário informar um veículo."),
            false);
    for (; !Veiculos.Eof(); Veiculos.Next()) {
        const QString placa = Campo(Veiculos, "placa_334");
        // The limit is on characters of the trimmed text, not on the value: "999999" passes and
        // "1000.50" fails with seven.
        if (Campo(Veiculos, "capKG_336").size() > 6)
            falha(QStringLiteral(".O campo Capacidade (KG) do Veículo ") + placa +
                  QStringLiteral(" ultrapassou 6 caracteres."));
        if (!validarUF(Campo(Veiculos, "uf_342")))
            falha(QStringLiteral(".O campo UF Placa do Veículo ") + placa + QStringLiteral(" está incorreto."));
        if (!validarUF(Campo(Veiculos, "UF_349")))
            falha(QStringLiteral(".O campo UF do Proprietário do Veículo ") + placa +
                  QStringLiteral(" está incorreto."));
    }

    const QString base = QStringLiteral(".O campo Base de Cálculo ICMS deverá ser preenchido.");
    const QString aliquota = QStringLiteral(".O campo Alíquota ICMS deverá ser preenchido.");
    const QString imposto = QStringLiteral(".O campo Valor Imposto ICMS deverá ser preenchido.");
    // Only emptiness is refused, so a field holding "0.00" passes. The tax dataset is not moved,
    // so its current row is the one checked.
    auto exige = [&](const char *campo, const QString &texto) {
        if (Campo(Impostos, campo).isEmpty()) falha(texto);
    };
    // Each tax group is checked only when its own CST is filled; the three tests are independent,
    // and more than one can run.
    if (!Campo(Impostos, "cst_609").isEmpty()) {
        exige("vBC_610", base);
        exige("pICMS_611", aliquota);
        exige("vICMS_612", imposto);
    }
    if (!Campo(Impostos, "cst_613").isEmpty()) {
        const QString reducao = Campo(Impostos, "pRedBC_614");
        // The comparison is with the text "0.00", so only that spelling counts as a zero
        // reduction.
        if (reducao.isEmpty() || reducao == QLatin1String("0.00"))
            falha(QStringLiteral(".O campo Alíquota Redução ICMS deverá ser preenchido."));
        exige("vBC_615", base);
        exige("pICMS_616", aliquota);
        exige("vICMS_617", imposto);
    }
    if (!Campo(Impostos, "cst_619").isEmpty()) {
        exige("vBCSTRet_620", base);
        exige("vICMSSTRet_621", imposto);
        exige("pICMSSTRet_622", aliquota);
    }
    return valido;
}

QString montarEmailDestinatarioCTe(data::TDataSet &Emails, int Tomador, const LogTX2 &Log) {
    static const char *const papeis[] = {"Remetente", "Expedidor", "Recebedor", "Destinatario", "Tomador"};
    // Tomador is the index into the list: 0 is "Remetente" and 3 "Destinatario". Values outside 0
    // to 4 fall back to "Tomador". The role is used only in the log messages.
    const QString papel =
        Tomador >= 0 && Tomador < 5 ? QString::fromLatin1(papeis[Tomador]) : QString::fromLatin1(papeis[4]);
    QStringList emails;
    for (Emails.First(); !Emails.Eof(); Emails.Next()) {
        const QString email = Campo(Emails, "EMAIL");
        if (!email.isEmpty()) {
            emails << email;
            continue;
        }
        // A row without an address is logged and skipped while the others are still collected. If
        // none has one, the returned line ends right after the equals sign.
        Log(QStringLiteral("Email não enviado ao ") + papel, true);
        Log(QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""), true);
        Log(papel + QStringLiteral(": ") + Campo(Emails, "CODIGO") + QStringLiteral(" - ") + Campo(Emails, "NOME"), true);
    }
    return QStringLiteral("emaildestinatario=") + emails.join(QLatin1Char(','));
}

QString validarMeioPagamento(const QString &TPag, const QDate &Hoje, const QDate &Vigencia, const QString &Ambiente) {
    static const QSet<QString> novos = {QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"),
                                        QStringLiteral("19")};
    // An empty answer means no objection, which also covers an unset start date. The codes are
    // accepted from the start date itself onward.
    if (!novos.contains(TPag.trimmed()) || !Vigencia.isValid() || Hoje >= Vigencia) return QString();
    return QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir "
                          "do dia ") +
           Vigencia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" para o ambiente de ") + Ambiente +
           QLatin1Char('.');
}

bool NotaEmVigor(const QDate &Vigencia, const QDate &Hoje) {
    // The lower limit is strict, so a start on that very day does not count as set, whereas a
    // start equal to Hoje is already in force.
    return Vigencia.isValid() && Vigencia > QDate(2021, 1, 1) && Vigencia <= Hoje;
}

int IndicadorIntermediador(const QStringList &Lista, QString &Indicador) {
    // Set before the search, so the caller gets "0" when the line is absent.
    Indicador = QStringLiteral("0");
    const QString rotulo = QStringLiteral("indIntermed_B25c=");
    for (int i = 0; i < Lista.size(); ++i)
        if (Lista[i].startsWith(rotulo, Qt::CaseInsensitive)) {
            // Only "1" turns the indicator on, with spaces around it ignored. The index of the
            // first matching line is returned whatever its value, and -1 means there is none.
            if (Lista[i].mid(rotulo.size()).trimmed() == QLatin1String("1")) Indicador = QStringLiteral("1");
            return i;
        }
    return -1;
}

QString CodigoBandeira(const QString &Nome, bool Contem) {
    // in code order, as a name holding them is matched ("%" any text)
    static const char *const bandeiras[] = {
        "VISA",     "MASTERCARD", "AMERICAN%EXPRESS", "SOROCRED",   "DINERS%CLUB", "ELO",      "HIPERCARD",
        "AURA",     "CABAL",      "ALELO",            "BANES CARD", "CALCARD",     "CREDZ",    "DISCOVER",
        "GOODCARD", "GREENCARD",  "HIPER",            "JCB",        "MAIS",        "MAXVAN",   "POLICARD",
        "REDECOMPRAS", "SODEXO",  "VALECARD",         "VEROCHEQUE", "VR",          "TICKET"};
    QString sql = QStringLiteral("CASE");
    int codigo = 0;
    // The code is the place in the list, from "01" for VISA to "27" for TICKET, so moving an entry
    // renumbers those after it. The first WHEN that matches wins: a name containing HIPERCARD gets
    // 07 before HIPER, 17, is tried.
    for (const char *b : bandeiras) {
        QString nome = QString::fromLatin1(b);
        // AMERICAN%EXPRESS becomes '%AMERICAN%EXPRESS%' for LIKE, and 'AMERICAN EXPRESS' for
        // equality, where a percent sign would be an ordinary character.
        nome = Contem ? QLatin1Char('%') + nome + QLatin1Char('%') : nome.replace(QLatin1Char('%'), QLatin1Char(' '));
        // Nome is pasted in as SQL text, so it must be a column or expression, not the card name
        // to look up.
        sql += QStringLiteral(" WHEN %1 %2 '%3' THEN '%4'")
                   .arg(Nome, Contem ? QStringLiteral("LIKE") : QStringLiteral("="), nome)
                   .arg(++codigo, 2, 10, QLatin1Char('0'));
    }
    return sql + QStringLiteral(" ELSE '99' END");
}

QString Q_Parte_YB() {
    // There is no FROM, so the query gives exactly one row. Neither CASE has an ELSE, so both
    // columns are null unless ENVIOU_B25C is '1'.
    return QStringLiteral("SELECT CASE WHEN CAST(:ENVIOU_B25C AS TEXT) = '1' THEN CAST(:CNPJ_INTERMED AS TEXT) END"
                          " AS \"CNPJ_YB02\",\n"
                          "       CASE WHEN CAST(:ENVIOU_B25C AS TEXT) = '1' THEN CAST(:ID_PERFIL AS TEXT) END"
                          " AS \"idCadIntTran_YB03\",\n"
                          "       0 AS \"CHAVE\"");
}

void validarSeriePessoaFisica(int Serie, bool PessoaFisica) {
    // Both ends are allowed, 920 and 969; the series of an issuer that is not a natural person is
    // not checked here.
    if (PessoaFisica && (Serie < 920 || Serie > 969))
        throw EeDoc(QStringLiteral("Atenção! Série ") + QString::number(Serie) +
                    QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de emitente utilize "
                                   "série entre 920 e 969"));
}

bool validarUF(const QString &UF) {
    // A search in the codes written one after another would also take part
    // of a code, two codes at once or a code straddling two ("S", "SPMG"):
    // the code must be one of the states, whole.
    static const QSet<QString> estados = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
        QStringLiteral("SP"), QStringLiteral("TO")};
    // An empty code passes, so a caller that requires a state must test for that itself. Lower
    // case is accepted, but spaces are not trimmed: "sp" passes and " SP" does not.
    return UF.isEmpty() || estados.contains(UF.toUpper());
}

QString GravarTextoTX2(data::TDatabase *Banco, const QString &Sql, const QVariantList &Valores) {
    // Asked once, before anything runs, so that the savepoint is released or rolled back only if
    // it was created. A savepoint needs an open transaction to belong to.
    const bool emTransacao = Banco->InTransaction();
    try {
        if (emTransacao) Banco->Execute(QStringLiteral("SAVEPOINT gravar_texto_tx2"));
        Banco->Execute(Sql, Valores);
        if (emTransacao) Banco->Execute(QStringLiteral("RELEASE SAVEPOINT gravar_texto_tx2"));
        return QString();
    } catch (const data::Exception &e) {
        // In a database such as PostgreSQL a failed statement blocks the rest of the transaction.
        // Going back to the savepoint undoes only this write and lets the caller's earlier work
        // continue; the error comes back as text, and an empty text means success.
        if (emTransacao) Banco->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT gravar_texto_tx2"));
        return e.Message();
    }
}

QString hashCSRT(const QString &CSRT, const QString &ChaveAcesso) {
    // The code goes before the key, and swapping them would change the hash. Base64 is taken of
    // the 20 raw bytes of the digest, not of its hexadecimal text, which gives 28 characters.
    return QString::fromLatin1(
        QCryptographicHash::hash((CSRT + ChaveAcesso).toUtf8(), QCryptographicHash::Sha1).toBase64());
}

} // namespace edoc
