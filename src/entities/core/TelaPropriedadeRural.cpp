#include "entities/core/TelaPropriedadeRural.h"

#include "frame/U_Rotinas_Banco.h"

namespace entidade {

namespace {
CriaTelaPropriedadeRural &Criador() {
    static CriaTelaPropriedadeRural c;
    return c;
}

// Table column and the query's label, in the screen's order.
const std::pair<const char *, const char *> kColunas[] = {
    {"DESCRICAO", "\"Nome\""},
    {"INSCRICAO_ESTADUAL", "\"Inscrição Produtor\""},
    {"CEP", nullptr},
    {"ENDERECO", "\"Endereço\""},
    {"NUMERO", "\"Número\""},
    {"BAIRRO", "\"Bairro\""},
    {"CIDADE", "\"Cidade\""},
    {"UF", nullptr},
    {"TELEFONE", "\"Telefone\""},
    {"ROTEIRO", "\"Roteiro\""},
    {"OBSERVACAO", "\"Observação\""},
    {"ALIQUOTA_FUNRURAL", nullptr},
    {"HABILITADO_UE", nullptr},
    {"CNPJ_PROPRIEDADE", nullptr},
    {"CAEPF", nullptr},
    {"NUMERO_ADEPARA", nullptr},
    {"NIRF", nullptr},
    {"INCRA", nullptr},
    {"AREA_PROPRIEDADE", nullptr},
    {"TIPO_ESTABELECIMENTO", nullptr},
    {"LATITUDE", nullptr},
    {"LONGITUDE", nullptr},
    {"MUNICIPIO_PROXIMO", nullptr},
    {"ACESSO_PROPRIEDADE", nullptr},
    {"CLASSIFICACAO_PRODUTOR", nullptr},
    {"NUMERO_CAR", nullptr},
    {"NUMERO_TITULO", nullptr},
    {"NUMERO_INSCRICAO_FUNDEPEC", nullptr},
    {"CCIR", nullptr},
    {"NUMERO_MATRICULA", nullptr},
    {"CURRAL_APARTACAO", nullptr},
    {"EMBARCADOURO", nullptr},
    {"CONCHOS", nullptr},
    {"INSUMOS", nullptr},
    {"SILOS", nullptr},
    {"MAQUINAS_EQUIPAMENTO", nullptr},
    {"DEJETOS", nullptr},
    {"SUINOCULTURA", nullptr},
    {"BRETE_CONTENTACAO", nullptr},
    {"INSTALACAO_CONFINAMENTO", nullptr},
    {"BALANCA", nullptr},
    {"FARMACIA_VETERINARIA", nullptr},
    {"FABRICA_RACAO", nullptr},
    {"ESCRITORIO", nullptr},
    {"COLETORES_LIXO", nullptr},
    {"AVICULTURA", nullptr},
    {"PECUARIA_CRIA", nullptr},
    {"PECUARIA_RECRIA", nullptr},
    {"PECUARIA_ENGORDA", nullptr},
    {"PECUARIA_LEITE", nullptr},
    {"CRIACAO_ALIMENTACAO", nullptr},
    {"TIPOS_AGUADA", nullptr},
    {"PASTAGEM", nullptr},
    {"TIPOS_ROCADA", nullptr},
    {"DESTINO_ANIMAL_MORTO", nullptr},
    {"DESTINO_MORTO_OUTROS", nullptr},
};
} // namespace

namespace {
ColunasRotuladas Acrescenta(ColunasRotuladas m, const char *coluna, const char *rotulo) {
    const QString c = QLatin1String(coluna);
    const QString r = rotulo ? QString::fromUtf8(rotulo) : c;
    m.lidas << QStringLiteral("P.") + c + (rotulo ? QStringLiteral(" AS ") + r : QString());
    m.sets << c + QStringLiteral(" = :") + r;
    m.colunas << c;
    m.valores << QLatin1Char(':') + r;
    return m;
}
} // namespace

ColunasRotuladas MontaColunasRotuladas(std::initializer_list<std::pair<const char *, const char *>> colunas) {
    ColunasRotuladas m;
    for (const auto &[coluna, rotulo] : colunas) m = Acrescenta(std::move(m), coluna, rotulo);
    return m;
}

bool RegistraTelaPropriedadeRural(CriaTelaPropriedadeRural cria) {
    Criador() = std::move(cria);
    return true;
}

TF_DetailGrid5 *CriaTelaPropriedade(ui::TComponent *dono) {
    return Criador() ? Criador()(dono) : nullptr;
}

void PreparaConsultaPropriedades(data::TQuery *q, data::TUpdateSQL *u, bool porEntidade) {
    ColunasRotuladas m;
    for (const auto &[coluna, rotulo] : kColunas) m = Acrescenta(std::move(m), coluna, rotulo);
    const QStringList &lidas = m.lidas, &sets = m.sets, &colunas = m.colunas, &valores = m.valores;
    q->Name = QStringLiteral("Q_Propriedade");
    q->CachedUpdates = true;
    q->SQL().clear();
    q->SQL() << QStringLiteral("SELECT P.ID_PROPRIEDADE_RURAL, P.ID_ENTIDADE, E.NOME AS PECUARISTA, "
                               "E.TIPO_ENTIDADE AS \"Tipo_Entidade\", COALESCE(PC.POSSUI_CNPJ, 0) AS POSSUI_CNPJ, ") +
                    lidas.join(QStringLiteral(", "))
             << QStringLiteral("  FROM VORNA_PEC.PROPRIEDADE_RURAL P")
             << QStringLiteral("  LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE")
             << QStringLiteral("  LEFT JOIN VORNA_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = P.ID_ENTIDADE")
             << (porEntidade ? QStringLiteral(" WHERE P.ID_ENTIDADE = :ID_ENTIDADE")
                             : QStringLiteral(" WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"))
             << QStringLiteral(" ORDER BY P.DESCRICAO, P.ID_PROPRIEDADE_RURAL");
    u->InsertSQL.clear();
    u->ModifySQL.clear();
    u->DeleteSQL.clear();
    u->InsertSQL << QStringLiteral("INSERT INTO VORNA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ID_ENTIDADE, ") +
                        colunas.join(QStringLiteral(", ")) +
                        QStringLiteral(") VALUES (:ID_PROPRIEDADE_RURAL, :ID_ENTIDADE, ") +
                        valores.join(QStringLiteral(", ")) + QLatin1Char(')');
    u->ModifySQL << QStringLiteral("UPDATE VORNA_PEC.PROPRIEDADE_RURAL SET ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE ID_PROPRIEDADE_RURAL = :OLD_ID_PROPRIEDADE_RURAL");
    u->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :OLD_ID_PROPRIEDADE_RURAL");
    q->UpdateObject = u;
    q->AfterInsert = [q, porEntidade](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_PEC.SQ_PROPRIEDADE_RURAL"))));
        if (porEntidade)
            d->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(q->ParamByName(QStringLiteral("ID_ENTIDADE")).Value);
        d->FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsInteger(0);
        d->FieldByName(QStringLiteral("HABILITADO_UE")).SetAsString(QStringLiteral("0"));
    };
}

} // namespace entidade
