-- Purchase requests; the purchase process that bought them, when there is one.
CREATE TABLE vorna_mat.solicitacao_compra (
  sequencial_solicitacao        numeric(12) PRIMARY KEY,
  codigo_empresa                numeric(4)  NOT NULL,
  ano_solicitacao               numeric(4)  NOT NULL,
  numero_solicitacao            numeric(6)  NOT NULL,
  codigo_material               numeric(10) NOT NULL,
  data                          date,
  previsao_entrega              date,
  quantidade                    numeric(15,4) DEFAULT 0,
  ano_processo                  numeric(4),
  numero_processo               numeric(8),
  codigo_funcionario            numeric(10),
  autorizante                   varchar(60),
  observacao                    varchar(2000),
  uso_interno                   varchar(2000),
  codigo_objeto_custo_orcamento numeric(10),
  codigo_empenho                numeric(10),
  situacao                      varchar(30)
);
