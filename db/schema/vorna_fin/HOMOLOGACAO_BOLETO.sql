-- Bank accounts and collection kinds whose slip printing was approved by the bank.
CREATE TABLE vorna_fin.homologacao_boleto (
  id_homologacao_boleto     numeric(10) PRIMARY KEY DEFAULT nextval('vorna_fin.sq_homologacao_boleto'),
  id_especie_cobranca       numeric(5)  NOT NULL,
  sequencial_conta_corrente numeric(10) NOT NULL,
  versao_patch              varchar(20),
  data_homologacao          timestamp(0)
);
CREATE INDEX homologacao_boleto_conta ON vorna_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca);
