-- Credit-bureau notice batches (closed once DATA_FECHAMENTO and
-- USUARIO_FECHAMENTO are set), their items and the receivable titles each
-- item stands for. An item of type 'B' goes out with a slip: the slip of the
-- item is kept on the item (BOLETO_IMPRESSO, NOME_ARQUIVO).
CREATE TABLE IF NOT EXISTS vorna_fin.serasa_pefin (
  id_serasa_pefin    numeric(12) PRIMARY KEY,
  codigo_empresa     numeric(4),
  numero_remessa     numeric(10),
  data_criacao       timestamp(0) DEFAULT vorna.data_servidor(),
  data_fechamento    timestamp(0),
  usuario_fechamento varchar(30)
);
CREATE TABLE IF NOT EXISTS vorna_fin.serasa_pefin_item (
  id_serasa_pefin_item      numeric(12) PRIMARY KEY,
  id_serasa_pefin           numeric(12) NOT NULL REFERENCES vorna_fin.serasa_pefin,
  codigo_empresa            numeric(4),
  indicador_tipo_comunicado varchar(1),
  data_emissao              date,
  data_vencimento           date,
  data_base                 date,
  valor_boleto              numeric(15,2),
  id_especie_cobranca       numeric(6),
  numero_titulo             varchar(30),
  numero_titulo_banco       varchar(30),
  sequencial_titulo_gerado  numeric(12),
  nome_arquivo              varchar(255),
  boleto_impresso           bytea
);
CREATE INDEX IF NOT EXISTS serasa_pefin_item_pefin ON vorna_fin.serasa_pefin_item (id_serasa_pefin);
CREATE TABLE IF NOT EXISTS vorna_fin.serasa_pefin_item_documento (
  id_serasa_pefin_item_documento numeric(12) PRIMARY KEY,
  id_serasa_pefin_item           numeric(12) NOT NULL REFERENCES vorna_fin.serasa_pefin_item,
  sequencial_titulo_receber      numeric(12) NOT NULL
);
CREATE INDEX IF NOT EXISTS serasa_pefin_item_documento_titulo
  ON vorna_fin.serasa_pefin_item_documento (sequencial_titulo_receber);
